#include "game/actors/Enemy.h"

#include <algorithm>
#include <cmath>

#include "game/actors/Player.h"
#include "game/actors/Stage.h"
#include "game/core/FXPlayer.h"
#include "game/core/Main.h"
#include "game/util/Random.h"

namespace zumlet {

namespace {

constexpr double RETREAT_Y = -100, AREA_HEADROOM = 100;  // Design pixels.

/// A pursuer renews its move every frame, so these only have to outlast one.
constexpr int PURSUIT_FRAMES = 5, LOITER_FRAMES = 20;
/// While the bee is away a pursuer idles towards the middle at a design pixel a frame.
constexpr double LOITER_SPEED = 1, LOITER_X = 0.75;

constexpr double SMALLEST_TURN = 0.01, SMALLEST_JUMP = 0.8;
/// A seventh of what is left each frame at 60 a second, at either detail: the share compounds to the same turn a second
/// at every rate, and fewer steps for the slower rates of low detail would make its turns twice as fast.
constexpr double TURN_STEPS = 7;

bool isOnScreen(Point point) {
    return point.x > 0 && point.x < GameVars::SCREEN_X && point.y > 0 && point.y < GameVars::SCREEN_Y_KEEP_RATIO;
}

int framesToCover(Point distance, Point velocity) {
    const int acrossX = roundHalfUp(std::abs(distance.x / velocity.x));
    return std::max(1, acrossX > 1 ? acrossX : roundHalfUp(std::abs(distance.y / velocity.y)));
}

}  // namespace

void Enemy::goAway() {
    if (_isMiniBoss) return;
    _goingAway = true;
    // One that has no speed of its own takes a second over it.
    if (_isAlive) moveTo({x, GameVars::scaled(RETREAT_Y)}, Runtime::current().frameRate());
}

void Enemy::prepareRandomMovement() {
    const EnemyArea& area = _data.area;
    const double targetX = roundHalfUp(Random::range(area.minX, area.maxX));
    const double targetY = roundHalfUp(Random::range(area.minY, area.maxY));
    moveTo({targetX, targetY});
    if (_isMiniBoss) playSound("miniBossMoving");
}

void Enemy::pursue() {
    if (!_stage.player->_isDead) {
        moveTo(_stage.player->position());
        _movingFrames = PURSUIT_FRAMES;
        return;
    }
    if (_path) _path->type = Path::TYPE_INDEPENDENT;
    _data.speed = GameVars::perFrame(LOITER_SPEED);
    moveTo({GameVars::SCREEN_X * LOITER_X, GameVars::SCREEN_Y_KEEP_RATIO / 2});
    _movingFrames = LOITER_FRAMES;
}

void Enemy::move() {
    if (!_moving) {
        if (!_goingAway) nextMovement();
        return;
    }
    --_movingFrames;
    if (_designFramesLeft) {
        const double flown =
            _movingFrames == 0 ? *_designFramesLeft : std::min(GameVars::SPEED_RATIO, *_designFramesLeft);
        *_designFramesLeft -= flown;
        const Point step = _movingVector * GameVars::runningFrames(flown);
        setPosition(x + step.x, y + step.y);
    } else {
        setPosition(x + _movingVector.x, y + _movingVector.y);
    }
    if (_goingAway) {
        _moving = isInsideArea();
        return;
    }
    if (_movingFrames == 0 && _path) {
        nextSegment();
    } else if (_movingFrames == 0) {
        idle();
        if (_isMiniBoss) Main::instance().fxPlayer->stop("miniBossMoving");
    }
    if (_inUse && _path && _path->type == Path::TYPE_FOLLOWSCROLL) rideScroll();
}

void Enemy::rideScroll() {
    const double step = GameVars::CURRENT_SCROLL_SPEED * _scrollDepth;
    if (_scrollOrientation == Orientation::SCROLL_RIGHT) x -= step;
    if (_scrollOrientation == Orientation::SCROLL_DOWN) y -= step;
    if (_scrollOrientation == Orientation::SCROLL_UP) y += step;
}

void Enemy::nextMovement() {
    if (_path) {
        nextSegment();
    } else if (Random::next() <= _data.percMoving && !_stage.player->_isDead) {
        prepareRandomMovement();
    }
}

void Enemy::nextSegment() {
    const StepCommands& commands = _path->processExtraStepData();
    if (commands.hasData && applyCommands(commands)) _pathVisible = false;
    const int frames = _path->getRunningFramesToNextCoords();
    if (frames <= 0) return unspawn();
    const int designFrames = _path->getFramesToNextCoords();
    const double ahead = _path->designFramesAhead();

    _path->nextStep();
    setPosition(roundHalfUp(x), roundHalfUp(y));
    const Path::Segment segment = _path->getVectorToNextCoords();
    const Point target{x + segment.vx, y + segment.vy};
    if (isOnScreen(position()) || isOnScreen(target)) _pathVisible = true;
    moveTo(target, frames);
    if (_data.speed <= 0) flyByTime(target - position(), designFrames, ahead);
    if (commands.animation) play(*commands.animation);

    if (!_path->isLastStep()) return;
    if (_pathVisible) {
        _hasBeenVisible = true;
    } else if (_hasBeenVisible) {
        unspawn();  // It has strayed off the screen, and its paths could loop there for ever.
    }
}

bool Enemy::applyCommands(const StepCommands& commands) {
    PathChoice path = PathChoice::continuePath();
    if (const auto& choices = commands.newPaths; !choices.empty()) {
        const int drawn = truncate(Random::next() * static_cast<double>(choices.size()));
        path = PathChoice::of(choices[static_cast<std::size_t>(drawn)]);
    }
    int preset = commands.AI.value_or(_AI_type);
    if (commands.AI == StepCommands::INITIAL_AI) preset = _initial_AI;
    if (commands.doesLoop && isInsideArea()) {
        path = _initial_path;
        preset = _initial_AI;
    }
    if (const auto& release = commands.releaseParticle) {
        _stage.releaseExtraParticlesAt(release->id, release->seconds, truncate(x), truncate(y));
    }

    reload(path, preset);
    if (commands.rotation) {
        _data.rotationMode = RotationMode::lock;
        _finalRotation = CustomVector::degreesToRadians(*commands.rotation);
        bodyRotate(*commands.rotation);
    }
    if (commands.rotationMode) _data.rotationMode = *commands.rotationMode;
    return !path.isContinuePath();
}

void Enemy::moveTo(Point target, int frames) {
    _moving = true;
    _designFramesLeft.reset();
    const Point distance = target - position();
    if (distance != Point{}) {
        play(EnemyAnimation::move);
        _newRotation = CustomVector::getRotation(distance.x, distance.y);
        _finalRotation = CustomVector::degreesToRadians(_newRotation);
    }
    if (_data.speed > 0) {
        const Direction heading = CustomVector::getVectorFromRotation(_newRotation);
        _movingVector = Point{heading.vx, heading.vy} * _data.speed;
        _movingFrames = framesToCover(distance, _movingVector);
    } else {
        _movingVector = {distance.x / frames, distance.y / frames};
        _movingFrames = frames;
    }
}

/// The move just set up keeps its frames, so that each step is still reached on time, but flies by the path's clock.
void Enemy::flyByTime(Point distance, int designFrames, double designFramesAhead) {
    const double runningFrames = GameVars::runningFrames(designFrames);
    _movingVector = {distance.x / runningFrames, distance.y / runningFrames};
    _designFramesLeft = designFrames;
    if (designFramesAhead <= 0) return;
    const double flown = std::min(designFramesAhead, static_cast<double>(designFrames));
    *_designFramesLeft -= flown;
    const Point step = _movingVector * GameVars::runningFrames(flown);
    setPosition(x + step.x, y + step.y);
}

bool Enemy::isInsideArea() const {
    const EnemyArea& area = _data.area;
    return x >= area.minX && x <= area.maxX && y >= area.minY - GameVars::scaled(AREA_HEADROOM) && y <= area.maxY;
}

void Enemy::turn() {
    const Point toBee = _stage.player->position() - position();
    switch (_data.rotationMode) {
        case RotationMode::lock: return;
        case RotationMode::lockInPlayer: return bodyRotate(CustomVector::getRotation(toBee.x, toBee.y));
        case RotationMode::lookHorizontal: return mirrorPicture(CustomVector::getRotation(toBee.x, 0), true);
        default: return turnSmoothly();
    }
}

void Enemy::turnSmoothly() {
    if (_currentRotation) {
        const double remaining = _finalRotation - *_currentRotation;
        if (std::abs(remaining) < SMALLEST_TURN) return;
        // Each frame takes a share of what is left, so the share compounds to the same turn a second at every rate.
        const double steps = GameVars::divisorEachFrame(TURN_STEPS);
        *_currentRotation += std::abs(remaining) >= SMALLEST_JUMP ? remaining : remaining / steps;
    } else {
        _currentRotation = _finalRotation;
    }
    bodyRotate(CustomVector::radiansToDegrees(*_currentRotation));
}

void Enemy::bodyRotate(double degrees) {
    if (degrees < 0) degrees += 360;
    if (_sideWays) {
        degrees = CustomVector::clampToSideDegrees(degrees);
        mirrorPicture(degrees, false);
    }
    rotation = CustomVector::degreesToRadians(degrees);
}

/// The pictures point up, so that one turned to the left would fly on its back unless it were mirrored.
void Enemy::mirrorPicture(double degrees, bool horizontal) {
    const bool looksLeft = degrees > 180 || degrees <= 0;
    view.scaleX = looksLeft || horizontal ? -1 : 1;
    view.scaleY = !looksLeft && horizontal ? -1 : 1;
}

}  // namespace zumlet
