#include "game/actors/Enemy.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <span>

#include "game/actors/Player.h"
#include "game/actors/PoolingSystem.h"
#include "game/actors/Stage.h"
#include "game/core/FXPlayer.h"
#include "game/core/Main.h"
#include "game/util/Random.h"

namespace zumlet {

namespace {

/// From this kind on an enemy is a piece of the landscape, which breaks without explosion or drops.
constexpr int FIRST_BARRIER_KIND = 900;

constexpr double ALMOST_DEAD_SHARE = 0.2;
constexpr double ERASE_STRENGTH = 0.45;
constexpr double LARGEST_SPIN = 5;  // Degrees per frame.
constexpr double BOSS_SPIN_SHARE = 0.2;
constexpr double FALL_DRIFT = 0.75;
constexpr int BOSS_FIRST_BURST = 10, BOSS_LATER_BURST = 3;
constexpr double BOSS_BURST_FRAMES = 8;  // At 60 a second, between a falling boss's bursts.
constexpr std::string_view DEATH_SOUNDS[] = {"bugDie0", "bugDie1", "bugDie2"};

/// Each frame at 60 a second, the picture fades by `fade` and the fall gains `gravity` design pixels a frame.
struct Fall {
    double inertia;  ///< Divides the push of a killing shot.
    double fade;
    double gravity;
};

constexpr Fall BUG_FALL{10, 0.035, 0.35};
constexpr Fall BOSS_FALL{30, 0.008, 0.1};
/// Every so many frames an almost dead enemy changes its blend mode: erase, normal, multiply, normal.
constexpr double BLINK_FRAMES = 5;
/// Frames at 60 in the slowest running frame, at 24 a second.
constexpr int MOST_ROLLS = 3;  // At 60 a second.
constexpr BlendMode BLINK_CYCLE[] = {BlendMode::Erase, BlendMode::Normal, BlendMode::Multiply, BlendMode::Normal};

}  // namespace

void Enemy::maybeShoot() {
    // A pursuer never fires, not even one that has left a path to give chase.
    if (_stage.player->_isDead || _data.followPlayer || _data.percShooting <= 0) return;
    // One roll for each frame at 60 that this frame spans, the part of a frame last, so that the hardest bosses, which
    // fire nearly every frame at 60, fire as often at every rate. A shot of an earlier frame has flown on since.
    const double chance = std::min(1.0, _data.percShooting);
    std::array<double, MOST_ROLLS> framesFlown{};
    std::size_t shots = 0;
    for (int designFramesAgo = 0; designFramesAgo < GameVars::SPEED_RATIO && designFramesAgo < MOST_ROLLS;
         ++designFramesAgo) {
        const double share = std::min(1.0, GameVars::SPEED_RATIO - designFramesAgo);
        if (Random::next() <= chance * share) framesFlown[shots++] = GameVars::runningFrames(designFramesAgo);
    }
    if (shots == 0) return;
    if (!_path && (y <= 0 || y >= _shotMaxY)) return;
    for (const double frames : std::span(framesFlown).first(shots)) {
        EnemyShot* shot = _stage._poolSystem->createNewEnemyBullet(shotType(), x, y, _data.shootSpeed,
                                                                   _data.shooterType, _data.shootMod);
        if (shot && frames > 0) shot->flyOn(frames);
    }
}

ShotType Enemy::shotType() const {
    if (!_isBoss) return _isMiniBoss ? EnemyShot::DIRECTIONAL_SHOT_BOSS : _data.shotType;
    if (_data.shotType == EnemyShot::DESTRUCTIBLE_SHOT) return EnemyShot::DESTRUCTIBLE_SHOT_BOSS;
    if (_data.shotType == EnemyShot::NON_DESTRUCTIBLE_SHOT) return EnemyShot::NON_DESTRUCTIBLE_SHOT_BOSS;
    return _data.shotType;
}

void Enemy::takesHit(Direction velocity, double hitPower) {
    _hitPoints -= hitPower;
    if (_hitPoints <= 0) return initDie(velocity);

    _flicker.start(*this);
    playSound(_isBoss ? "bossHitB" : "bugHit");
    if (_isBoss && _hitPoints < ALMOST_DEAD_SHARE * _hitPointsOriginal) _showAlmostDead = true;
    if (_data.moveAfterHit) prepareRandomMovement();
}

void Enemy::blink() {
    _flicker.step(*this);
    if (!_showAlmostDead) return;
    // The flicker's counter is the clock; a new mode begins on the first frame at or past each period's start.
    const int frame = std::abs(_flicker.counter());
    const double period = GameVars::runningFrames(BLINK_FRAMES);
    const int phase = truncate(std::floor(frame / period));
    if (phase == truncate(std::floor((frame - 1) / period))) return;
    blendMode = BLINK_CYCLE[static_cast<std::size_t>(phase) % std::size(BLINK_CYCLE)];
}

/// The cut-out only darkens the picture: wholly black, an enemy under steady fire would vanish in a cave or at night.
void Enemy::drawContent(DrawList& list, const DrawState& state) const {
    DrawState pass = state;
    if (state.blendMode == BlendMode::Erase) {
        pass.blendMode = BlendMode::Normal;
        Actor::drawContent(list, pass);
        pass.blendMode = BlendMode::Erase;
        pass.alpha *= ERASE_STRENGTH;
    }
    Actor::drawContent(list, pass);
}

void Enemy::initDie(Direction velocity) {
    if (_isAlive) {
        _isAlive = false;
        _doInitDie = true;
        Main::instance().addPoints(_score);
    }
    const double inertia = (_isBoss ? BOSS_FALL : BUG_FALL).inertia;
    _movingVector = _movingVector + Point{velocity.vx / inertia, velocity.vy / inertia};
}

void Enemy::die() {
    _doInitDie = false;
    _flicker.clear(*this);
    play(EnemyAnimation::die);
    _dieRotation = CustomVector::degreesToRadians(Random::range(-LARGEST_SPIN, LARGEST_SPIN));
    _framesSinceBurst = 0;
    _visual_type >= FIRST_BARRIER_KIND ? playSound("boom") : explode();
}

void Enemy::explode() {
    PoolingSystem& pools = *_stage._poolSystem;
    _stage.newEplosion(x, y);
    if (_data.powerUp != 0) {
        for (int i = 0; i < _data.energyItems; ++i) pools.createNewEnergyItem(x, y, _data.powerUpSpeed, _data.powerUp);
    }
    if (_stage.checkIfReleasePowerUp()) pools.createNewPowerUpItem(x, y, _stage.gameOrientation);

    if (_isMiniBoss) {
        Main::instance().fxPlayer->stop("miniBossMoving");
        playSound("miniBossDead");
        _stage.newBulkEplosion(x, y, sensorWidth, sensorHeight, _data.energyItems);
    } else if (_isBoss) {
        _stage.newBulkEplosion(x, y, sensorWidth, sensorHeight, BOSS_FIRST_BURST);
        _dieRotation *= BOSS_SPIN_SHARE;
        playSound("bossDie");
    } else {
        playSound(DEATH_SOUNDS[roundHalfUp(Random::next() * 2)]);
    }
}

void Enemy::isDying() {
    if (view.alpha <= 0) return isDead();

    const Fall& fall = _isBoss ? BOSS_FALL : BUG_FALL;
    // The movement is already in pixels a running frame, so the drift takes it as it is.
    view.alpha = std::max(0.0, view.alpha - GameVars::stepEachFrame(fall.fade));
    _movingVector.y += GameVars::perFrameSquared(fall.gravity);
    if (!_isBoss) {
        x += _movingVector.x * FALL_DRIFT;
    } else if ((_framesSinceBurst += GameVars::stepEachFrame(1)) >= BOSS_BURST_FRAMES) {
        _framesSinceBurst -= BOSS_BURST_FRAMES;
        _stage.newBulkEplosion(x, y, sensorWidth, sensorHeight, BOSS_LATER_BURST);
    }
    y += _movingVector.y;
    rotation += GameVars::stepEachFrame(_dieRotation);
}

void Enemy::isDead() {
    _isAlive = true;
    park();
    _stage.addEnemyKill(_visual_type);
    if (_data.respawnOnDie) {
        _waiting = true;
        if (!_goingAway) respawn();
    } else if (_isBoss) {
        if (_stage._poolSystem->howManyBossesAreAlive() == 0) _stage.stageCompleted();
    } else if (_isMiniBoss) {
        _stage.removeMiniBoss();
    }
}

void Enemy::totalDie() {
    // One parked out of play, a dead mini-boss among them, has nothing left to blow up: no burst and no pollen where
    // it waits. A field enemy killed during the retreat waits there for the bee, and now waits no more.
    if (!_inUse) return park();
    _stage.newEplosion(x, y);
    _stage._poolSystem->createNewEnergyItem(x, y, _data.powerUpSpeed, _data.powerUp);
    _isAlive = true;
    park();
}

}  // namespace zumlet
