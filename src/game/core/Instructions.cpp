#include "game/core/Instructions.h"

#include "engine/display/Container.h"
#include "engine/display/TextField.h"
#include "engine/display/Tweens.h"
#include "game/core/Assets.h"
#include "game/core/KeyHints.h"
#include "game/core/Main.h"
#include "game/data/Language.h"
#include "game/util/CustomVector.h"
#include "game/util/Numbers.h"
#include "game/util/Random.h"

namespace zumlet {
namespace {

/// In design pixels: by the bomb in the picture, and in its free corner.
constexpr Point BOMB_KEY{926, 342};
constexpr Point CLOSE_KEY{1110, 650};

/// Any stronger, and it blurs into the white of the letters.
constexpr double GLOW_ALPHA = 0.3;

/// Each caption glows in a layer of its own: the captions are spread over the screen, and one layer round them all
/// would be most of it, drawn afresh every frame, where each caption's layer is small and is kept while it stands.
void glow(Node& node) {
    node.setFilter(GlowFilter{.color = 0xFFFFFF, .alpha = GLOW_ALPHA});
}

struct Texts : Container {
    Tweens entrance;
};

/// In design pixels.
struct Caption {
    std::string Language::*text;
    Rect box;
    double size;
    double tilt = 0;
    HAlign hAlign = HAlign::Centre;
    VAlign vAlign = VAlign::Top;
};

constexpr Caption HOW_TO_MOVE[] = {
    {&Language::INSTRUCTIONS_HOW_TO_PLAY_TITLE, {0, 15, 1280, 110}, 75},
    {&Language::INSTRUCTIONS_HOW_TO_PLAY_TEXT2, {90, 500, 1100, 70}, 65, -1.5},
    {&Language::INSTRUCTIONS_HOW_TO_PLAY_TEXT3, {90, 575, 1100, 140}, 50, -1},
};

constexpr Caption HOW_TO_COLLECT[] = {
    {&Language::INSTRUCTIONS_WHAT_TO_DO_TITLE, {0, 15, 1280, 110}, 75},
    {&Language::INSTRUCTIONS_WHAT_TO_DO_TEXT2, {70, 167, 230, 140}, 55},
    {&Language::INSTRUCTIONS_WHAT_TO_DO_TEXT3, {1010, 167, 230, 140}, 55},
    {&Language::INSTRUCTIONS_WHAT_TO_DO_TEXT4, {0, 400, 1280, 117}, 55},
    {&Language::INSTRUCTIONS_WHAT_TO_DO_TEXT5, {350, 500, 350, 126}, 55, 0, HAlign::Right, VAlign::Centre},
};

double wholePixels(double designSize) {
    return GameVars::scaledPixels(designSize);
}

/// Laid out on the picture, which fills the play area.
std::unique_ptr<Texts> glowingCaptions(std::span<const Caption> captions) {
    const Language& language = *Main::instance()._languageTexts;
    auto texts = std::make_unique<Texts>();
    for (const auto& [text, box, size, tilt, hAlign, vAlign] : captions) {
        const TextFormat format{Assets::FONT_NAME, wholePixels(size), 0xFFFFFF, hAlign, vAlign, TextFit::Shrink};
        auto& field = texts->add<TextField>(wholePixels(box.width), wholePixels(box.height), language.*text, format);
        field.setPosition(GameVars::scaled(box.x), GameVars::scaled(box.y));
        field.rotation = CustomVector::degreesToRadians(tilt);
        glow(field);
    }
    texts->alpha = 0;
    texts->entrance.seconds(1).to(texts->alpha, 1);
    return texts;
}

}  // namespace

std::unique_ptr<Node> Instructions::createHowToPlayTexts() {
    return glowingCaptions(HOW_TO_MOVE);
}

std::unique_ptr<Node> Instructions::createHowToCollectPollenTexts() {
    auto texts = glowingCaptions(HOW_TO_COLLECT);
    for (std::size_t i = 0; i < texts->childCount(); ++i) {
        // Tilted about its corner, a caption as wide as the screen would swing out of it or into the drawings.
        Node& caption = texts->childAt(i);
        caption.pivotX = wholePixels(HOW_TO_COLLECT[i].box.width) / 2;
        caption.x += caption.pivotX;
        caption.rotation = CustomVector::degreesToRadians(Random::range(-2.5, 0));
    }
    glow(KeyHints::add(*texts, "key_large_bomb", GameVars::scaledPoint(BOMB_KEY)));
    glow(KeyHints::add(*texts, "key_onward", GameVars::scaledPoint(CLOSE_KEY)));
    return texts;
}

std::unique_ptr<Node> Instructions::createNewHighScoreTexts() {
    const Main& game = Main::instance();
    const TextFormat format{Assets::FONT_SIMPLE_NAME, wholePixels(100), 0xFFB125,
                            HAlign::Centre,           VAlign::Top,      TextFit::Shrink};
    const double fieldHeight = wholePixels(330);
    auto banner = std::make_unique<Texts>();
    banner->add<TextField>(wholePixels(GameVars::ORIGINAL_X), fieldHeight,
                           game._languageTexts->NEW_HI_SCORE + "\n" + Numbers::addDots(game.gameVars.score), format);
    banner->rotation = CustomVector::degreesToRadians(Random::range(-20, 5));
    banner->setFilter(DropShadowFilter{.distance = 0, .angle = 0, .color = 0xFFFFFF, .alpha = 12, .blur = 1});
    banner->y = GameVars::SCREEN_Y_KEEP_RATIO / 2 - fieldHeight;
    banner->scaleY = 4;
    banner->entrance.seconds(4)
        .to(banner->y, GameVars::scaled(GameVars::ORIGINAL_Y) * 0.45)
        .to(banner->rotation, 0)
        .to(banner->scaleY, 1);
    return banner;
}

}  // namespace zumlet
