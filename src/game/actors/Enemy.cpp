/*
 * Runs an enemy from its first frame through death to parking and reuse. The constructor and
 * restore load a preset and then reset the status; respawn resets the status alone. After that
 * update drives it: the first frame brings it into view, a living enemy turns, moves and fires,
 * and a dead one goes through its dying steps. Parking takes it out of play without destroying it,
 * so whatever a new life must not inherit has to be cleared in restore or resetStatus.
 */
#include "game/actors/Enemy.h"

#include "game/actors/Stage.h"
#include "game/actors/Visuals.h"
#include "game/core/Category.h"
#include "game/data/GameVars.h"
#include "game/util/Random.h"

namespace zumlet {

namespace {

constexpr int SCORE_FACTOR = 4;
constexpr double ENTRY_Y = -150;  // Design pixels, above the screen.
constexpr double PARKING = -200;
constexpr double FACING_LEFT = -90, FACING_RIGHT = 90;

}  // namespace

// The base gets a size of 0 by 0 because the real one comes with the preset that restore loads;
// the sensor is sized after that.
Enemy::Enemy(Stage& stage, PathChoice path_type, int visual_type, int AI_type)
    : Actor(stage, "enemy", 0, 0,
            {Category::enemy, {Category::playerBullet, Category::player, Category::energyBullet}}),
      _visual_type(visual_type),
      _scrollOrientation(StagesData::getBackgroundOrientationFromLevel(stage._level)) {
    Visuals::addAnimations(view, visual_type);
    restore(path_type, AI_type);
    sensorWidth = _data.width;
    sensorHeight = _data.height;
}

void Enemy::restore(PathChoice path_type, int AI_type) {
    _initial_path = path_type;
    _initial_AI = AI_type;
    // Must come before load, which sets a path only if the preset has one; otherwise the last
    // life's path would stay.
    _path.reset();
    _pathVisible = false;
    _currentRotation.reset();
    _newRotation = 0;
    view.setScale(1);
    drawWithActors(*this, ActorRank::enemy);
    // Must precede resetStatus, which copies the full hit points that load sets.
    load(path_type, AI_type);
    resetStatus();
}

void Enemy::load(PathChoice path_type, int AI_type) {
    // Reload alone swaps the preset in mid-life; the score, full health and final rotation set
    // below are then left alone.
    reload(path_type, AI_type);
    _finalRotation = 0;
    _score = _data.score * SCORE_FACTOR;
    _shotMaxY = truncate(_data.shotMaxY);
    _hitPointsOriginal = _data.HP;
}

void Enemy::reload(PathChoice path_type, int AI_type) {
    _data = EnemyData::getData(path_type, _visual_type, AI_type);
    _AI_type = AI_type;
    // Once sideways, an enemy stays so whatever preset follows, which also keeps what makeMiniBoss
    // set.
    _sideWays = _sideWays || _data.sideWays;
    // A continue path takes the new preset's other values but flies on along the path it has.
    if (_data.hasPath && !path_type.isContinuePath()) _path = _data.pathData;
}

void Enemy::resetStatus() {
    _isAlive = _firstFrame = true;
    _goingAway = _waiting = _moving = _doInitDie = _hasBeenVisible = false;
    _isBoss = _isMiniBoss = _showAlmostDead = false;
    _movingVector = {};
    _designFramesLeft.reset();
    _hitPoints = _hitPointsOriginal;
    if (_initial_path.isRandom()) {
        const Rect& field = GameVars::_gameArea_forEnemiesVertical;
        setPosition(truncate(Random::range(field.left(), field.right())), GameVars::scaled(ENTRY_Y));
    }
    _flicker.clear(*this);
    view.alpha = 1;
    setInPlay(true);
    // Undoes the showing done by setInPlay, so the enemy stays hidden until enter runs in its
    // first update.
    visible = false;
}

void Enemy::respawn() {
    // One killed during a retreat is out of play but waiting, so it comes back; park clears the
    // waiting flag, so a parked one does not.
    if (!_isMiniBoss && (_inUse || _waiting)) resetStatus();
}

void Enemy::update(double seconds) {
    view.advance(seconds);
    const Point before = position();
    if (_firstFrame) enter();
    if (_isAlive) {
        updateAlive();
    } else if (_doInitDie) {
        die();
    } else {
        isDying();
    }
    // What it flew, for the contacts of the next frame; not a return to the top after a death, nor its parking.
    sensorTrail = _inUse && !_firstFrame ? GameVars::beyondDesignFrame(position() - before) : Point{};
}

void Enemy::enter() {
    if (!_isMiniBoss) idle();
    visible = true;
    _firstFrame = false;
}

void Enemy::updateAlive() {
    turn();
    blink();
    if (_data.followPlayer) pursue();
    move();
    // Asked after the move, so an enemy that left play during this frame does not fire.
    if (_inUse) maybeShoot();
}

void Enemy::idle() {
    if (!_isAlive) return;
    play(EnemyAnimation::standby);
    _moving = false;
    _movingFrames = 0;
    _movingVector = {};
    bodyRotate(_sideWays ? FACING_LEFT : 0);
    // About half of the sideways enemies that respawn on death face right instead.
    if (_sideWays && _data.respawnOnDie && Random::next() > 0.5) bodyRotate(FACING_RIGHT);
}

void Enemy::unspawn() {
    _goingAway = false;
    park();
}

void Enemy::park() {
    _waiting = false;
    parkAt(PARKING, PARKING);
}

void Enemy::play(EnemyAnimation animation) {
    view.play(Visuals::nameOf(animation));
}

}  // namespace zumlet
