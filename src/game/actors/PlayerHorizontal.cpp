/*
 * Gives the side-view bee its build values, its starting point and its bounds, while the base
 * class steers and fires.
 */
#include "game/actors/PlayerHorizontal.h"

#include <algorithm>
#include <cmath>

#include "game/data/GameVars.h"

namespace zumlet {

PlayerHorizontal::PlayerHorizontal(Stage& stage)
    : Player(stage, {.orientation = Orientation::SCROLL_RIGHT,
                     .texturePrefix = "playerH_",
                     .sensorSize = {70, 10},
                     .shotSpeed = 38,
                     .leavingVelocity = {6, 0}}) {}

Point PlayerHorizontal::getInitialHeroPos() const {
    return {std::trunc(GameVars::SCREEN_X * 0.1), std::trunc(GameVars::SCREEN_Y_KEEP_RATIO * 0.5)};
}

void PlayerHorizontal::correctPosition() {
    // Holds back the position alone: _velocity stays as steered, so the bee still tilts when
    // pushed against an edge.
    const Rect& area = GameVars::_gameArea;
    setPosition(std::clamp(x, area.left(), area.right()), std::clamp(y, area.top(), area.bottom()));
}

}  // namespace zumlet
