#include "game/actors/PlayerVertical.h"

#include <algorithm>
#include <cmath>

#include "game/actors/PlayerShotEnergy.h"
#include "game/actors/Stage.h"
#include "game/actors/TimerBoss.h"
#include "game/core/Gui.h"
#include "game/core/Main.h"

namespace zumlet {

namespace {

/// Design pixels in one frame at 60 a second, so a swipe as fast on every screen and at every rate: keys and sticks,
/// at 9, never reach it.
constexpr double BOMB_SWIPE = -25;

}  // namespace

PlayerVertical::PlayerVertical(Stage& stage)
    : Player(stage, {.orientation = Orientation::SCROLL_UP,
                     .texturePrefix = "playerV_",
                     .sensorSize = {30, 45},
                     .shotSpeed = 28,
                     .leavingVelocity = {0, -5}}) {}

Point PlayerVertical::getInitialHeroPos() const {
    return {std::trunc(GameVars::SCREEN_X * 0.5), std::trunc(GameVars::SCREEN_Y_KEEP_RATIO * 0.9)};
}

void PlayerVertical::correctPosition() {
    const Rect& field = GameVars::_gameArea_forEnemiesVertical;
    x = std::clamp(x, field.left(), field.right());
    y = std::min(std::max(y, field.bottom()), getInitialHeroPos().y);
}

void PlayerVertical::update(double seconds) {
    Player::update(seconds);
    if (_bombPending && !_isDead) createNewBomb();
}

void PlayerVertical::createNewBomb() {
    _bombPending = false;
    energyShot = &_stage.spawn<PlayerShotEnergy>(_stage);
    energyShot->setPosition(x, y);
    setInvincible(true);
}

void PlayerVertical::handleBomb(Point request) {
    if (!_mayFireBomb || !energyShot) return;
    if (Main::instance().justPressedBomb(inputChannel) || request.y / GameVars::perFrame(1) < BOMB_SWIPE) shootBomb();
}

void PlayerVertical::shootBomb() {
    _mayFireBomb = false;
    Main::instance().GUI->hideMessage();
    if (!energyShot->_inUse) return;  // The diving boss has already run into it.
    energyShot->shoot();
    if (_stage._bossEnemy) _stage._bossEnemy->_isAttacking = false;
    _stage.beeSwarmToBoss(energyShot->getSpeed());
}

void PlayerVertical::dieSpecificLevel() {
    _stage.returnTimerBoss();
}

}  // namespace zumlet
