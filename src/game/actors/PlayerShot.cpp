/*
 * Flies a pooled bullet in a straight line until it leaves the screen or is spent on a contact.
 * init() aims it and puts it in play, update() moves it, and disable() parks it off the screen
 * until the pool hands it out again.
 */
#include "game/actors/PlayerShot.h"

#include "game/actors/PoolingSystem.h"
#include "game/actors/Stage.h"
#include "game/actors/TimerBoss.h"
#include "game/core/Category.h"
#include "game/data/GameVars.h"

namespace zumlet {

namespace {

constexpr double WIDTH = 15, LENGTH = 60;
constexpr double ANIMATION_RATE = 30;
constexpr double PARKING = -500;

}  // namespace

PlayerShot::PlayerShot(Stage& stage)
    : Actor(stage, "shoot", GameVars::scaled(WIDTH), GameVars::scaled(LENGTH),
            {Category::playerBullet,
             {Category::enemyBullet, Category::enemy, Category::energyItem, Category::timerBoss, Category::obstacle}}) {
    drawWithActors(*this, ActorRank::playerShot);
    // The look is chosen once, at construction, so a reused shot keeps it even if the flag changes
    // later.
    showLoop(framesOf(GameVars::pellixAttackClicked ? "playerShotPellix_" : "playerShot_"), ANIMATION_RATE);
    disable();
}

void PlayerShot::init(double degrees, double speed) {
    rotation = CustomVector::degreesToRadians(degrees);
    const Direction direction = CustomVector::getVectorFromRotation(degrees);
    _velocity = {direction.vx * speed, direction.vy * speed};
    // A reused shot must not bring the trail of its last flight into its first contacts.
    sensorTrail = {};
    setInPlay(true);
}

void PlayerShot::update(double seconds) {
    view.advance(seconds);
    // The velocity is in pixels a frame, so the elapsed seconds drive the animation alone.
    setPosition(x + _velocity.vx, y + _velocity.vy);
    sensorTrail = GameVars::beyondDesignFrame({_velocity.vx, _velocity.vy});
    if (x < -sensorHeight || x > GameVars::SCREEN_X + sensorHeight || y < -sensorWidth ||
        y > GameVars::SCREEN_Y_KEEP_RATIO + sensorWidth) {
        disable();
    }
}

void PlayerShot::disable(bool showSpark) {
    if (showSpark) _stage._poolSystem->_explosionManager.createNewSpark(truncate(x), truncate(y));
    parkAt(PARKING, PARKING);
}

void PlayerShot::beginContact(SensorObject& other) {
    if (auto* enemy = dynamic_cast<Enemy*>(&other)) {
        enemy->takesHit(_velocity);
        disable();
    } else if (auto* shot = dynamic_cast<EnemyShot*>(&other)) {
        // An indestructible shot is flown through, and neither of the two is spent.
        if (!shot->_destructible) return;
        shot->disableByHit();
        disable(true);
    } else if (auto* pollen = dynamic_cast<EnergyItem*>(&other)) {
        if (pollen->disableByHit()) disable();
    } else if (auto* boss = dynamic_cast<TimerBoss*>(&other)) {
        boss->takesHit();
        disable(true);
    }
}

}  // namespace zumlet
