/*
 * Stacks text blocks downwards, keeping in _nextY the height at which the next thing goes. Each
 * block after the first is preceded by a row of ornaments, and both move _nextY on by what they
 * take up. Nothing here scrolls: the owner moves the whole container.
 */
#include "game/screens/CreditsRoll.h"

#include "engine/display/MovieClip.h"
#include "engine/display/TextField.h"
#include "game/core/Assets.h"
#include "game/core/Main.h"

namespace zumlet {
namespace {

constexpr double LEFT_MARGIN = 100;
constexpr double RIGHT_EDGE = 770;  // The bee flies beyond it, clear of the text.
constexpr double FONT_SIZE = 40;
constexpr double extraSpacing = 40;
constexpr double ORNAMENT_FPS = 15;

struct Ornament {
    std::string_view prefix;
    double across;
};

// The second number is a share of the text's width, 670 design pixels: 0.33 puts an ornament's
// centre at 100 + 221.1 = 321.1.
constexpr Ornament SEPARATOR[] = {
    {"energyUpBullet_", 0}, {"powerUp_", 0.33}, {"powerUp_", 0.66}, {"energyUpBullet_", 1}};

double maxW() {
    return GameVars::scaled(RIGHT_EDGE - LEFT_MARGIN);
}

}  // namespace

/// It rises from below the play area, which on a screen cropped top and bottom ends above the screen's black band.
CreditsRoll::CreditsRoll() : _nextY(GameVars::SCREEN_Y_KEEP_RATIO) {
    touchable = false;
}

void CreditsRoll::addBlock(std::string_view text, Color color) {
    // An empty roll has no children, so no ornaments come before the first block.
    if (childCount() > 0) addSeparator();
    const TextFormat format{"mini", GameVars::scaled(FONT_SIZE), color, HAlign::Left, VAlign::Top, TextFit::GrowDown};
    // The field starts with no height and grows to fit its text, which gives the height added to
    // _nextY below.
    auto& block = add<TextField>(maxW(), 0, text, format);
    block.setPosition(GameVars::scaled(LEFT_MARGIN), _nextY);
    _nextY += block.height();
}

void CreditsRoll::addSeparator() {
    const Assets& assets = *Main::instance().assets;
    const double top = _nextY + GameVars::scaled(extraSpacing);
    const double rowHeight = assets.getTexture(SEPARATOR[0].prefix).height();
    _nextY = top + rowHeight + GameVars::scaled(extraSpacing);
    for (const auto& [prefix, across] : SEPARATOR) {
        auto& ornament = add<MovieClip>(assets.getTextures(prefix), ORNAMENT_FPS);
        // Each ornament is centred on its place across, and upright on the first one's height, so
        // that unequal pictures line up.
        ornament.setPosition(GameVars::scaled(LEFT_MARGIN) + across * maxW() - ornament.width() / 2,
                             top + (rowHeight - ornament.height()) / 2);
    }
}

}  // namespace zumlet
