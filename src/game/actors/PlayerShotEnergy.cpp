/*
 * Moves the bomb through two phases. Until shoot() is called it is put back on the bee each frame
 * while it fades in; after that it chases the stage's timer boss, and holds its place if there is
 * none.
 */
#include "game/actors/PlayerShotEnergy.h"

#include <algorithm>

#include "game/actors/Player.h"
#include "game/actors/Stage.h"
#include "game/actors/TimerBoss.h"
#include "game/core/Category.h"
#include "game/data/GameVars.h"

namespace zumlet {

namespace {

constexpr double SIZE = 50;
constexpr double SPEED = 8;
constexpr double ANIMATION_RATE = 30;
constexpr double FADE_IN_STEP = 0.01;
constexpr double HOMING_FRAMES = 10;
constexpr double PARKING = -100;

}  // namespace

PlayerShotEnergy::PlayerShotEnergy(Stage& stage)
    : Actor(stage, "energyBullet", GameVars::scaled(SIZE), GameVars::scaled(SIZE),
            {Category::energyBullet, {Category::timerBoss, Category::enemy}}),
      _speed(-GameVars::perFrame(SPEED)) {
    drawWithActors(*this, ActorRank::playerShot);
    showLoop(framesOf("energyUpBullet_"), ANIMATION_RATE);
    view.alpha = 0;
}

void PlayerShotEnergy::update(double seconds) {
    view.advance(seconds);
    view.alpha = std::min(1.0, view.alpha + GameVars::stepEachFrame(FADE_IN_STEP));
    // Only its own flight counts for its contacts: while it rides with the bee, the bee may be placed anew.
    sensorTrail = {};
    if (!_attacking) {
        const Player& bee = *_stage.player;
        setPosition(bee.x - bee.sensorWidth / 2, bee.y - bee.sensorHeight / 2);
    } else if (const TimerBoss* boss = _stage._bossEnemy) {
        const Point before = position();
        // Covers a tenth of the gap each frame at 60 a second, in whole pixels: 40 away moves 4,
        // while 4 away rounds to 0.
        x += roundHalfUp((boss->x - x) / GameVars::divisorEachFrame(HOMING_FRAMES));
        // _speed is negative, so it is the lower bound. At -8, a boss 100 above gives -8 and one 3
        // above gives -3, without overshooting.
        y += std::clamp(boss->y - y, _speed, -_speed);
        sensorTrail = GameVars::beyondDesignFrame(position() - before);
    }
}

void PlayerShotEnergy::disable() {
    parkAt(PARKING, PARKING);
}

}  // namespace zumlet
