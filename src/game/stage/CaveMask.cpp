#include "game/stage/CaveMask.h"

#include <algorithm>

#include "engine/display/Image.h"
#include "engine/display/Quad.h"
#include "game/core/Assets.h"
#include "game/core/Main.h"
#include "game/data/GameVars.h"
#include "game/stage/BackgroundSystem.h"

namespace zumlet {
namespace {

constexpr int TOP_BG_DEPTH = 30;
constexpr double START_SCALE = 4;
constexpr double CHANGE_SECONDS = 1;
constexpr double MARGIN = 2;  // The frame overlaps the hole's picture, so that no light leaks between them.

}  // namespace

CaveMask::CaveMask(const Node& player, BackgroundSystem& scenery)
    : GameObject("caveMask"), _player(player), _scenery(scenery) {
    setGroup(TOP_BG_DEPTH + 2);
    drawFrame();
    setScale(MAX_SCALE);
    alpha = 0;
    show();
}

void CaveMask::drawFrame() {
    auto& hole = add<Image>(Main::instance().assets->getTexture("circleMask"));
    hole.centrePivot();
    const Rect lit = hole.bounds();
    const double sideWidth = GameVars::SCREEN_X * 1.2 / START_SCALE;
    const double lidHeight = GameVars::SCREEN_Y / START_SCALE;
    const double sideTop = lit.top() - lidHeight;
    // However large the picture is, the sides reach as far down as the lower lid.
    const double sideHeight = std::max(3 * lidHeight, 2 * lidHeight + lit.height);
    const Rect frame[] = {{lit.left() - sideWidth + MARGIN, sideTop, sideWidth, sideHeight},
                          {lit.right() - MARGIN, sideTop, sideWidth, sideHeight},
                          {lit.left(), sideTop + MARGIN, lit.width, lidHeight},
                          {lit.left(), lit.bottom() - MARGIN, lit.width, lidHeight}};
    for (const Rect& side : frame) add<Quad>(side.width, side.height, 0x000000).setPosition(side.x, side.y);
}

void CaveMask::update(double) {
    setPosition(_player.x, _player.y);
    // While it fades it is drawn as one layer, or the overlaps would show as dark bars.
    if (alpha < 1) {
        setFilter(ColorMatrixFilter{});
    } else {
        clearFilter();
    }
}

Tween& CaveMask::tweenTo(double scale, double newAlpha) {
    return _tweens.seconds(CHANGE_SECONDS)
        .ease(Ease::InOutCubic)
        .to(alpha, newAlpha)
        .to(scaleX, scale)
        .to(scaleY, scale);
}

void CaveMask::setNewShape(double scale, double newAlpha) {
    tweenTo(std::max(scale * GameVars::MASK_SCALE_MOD, MIN_SCALE), newAlpha);
}

void CaveMask::hide() {
    tweenTo(MAX_SCALE, 0).onComplete([this] { updateCallEnabled = false; });
    _scenery.revealCaveTiles(false);
}

void CaveMask::show() {
    _tweens.cancelAll();
    setNewShape(START_SCALE);
    updateCallEnabled = true;
    _scenery.revealCaveTiles(true);
}

}  // namespace zumlet
