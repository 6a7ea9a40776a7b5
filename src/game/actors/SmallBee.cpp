/*
 * Moves one swarm bee in two ways that take turns: a hover that update computes from a phase, and
 * a tweened flight started by moveTo. The _wobbling flag says which of them owns x and y.
 * readyToAttack sets it, moveTo and setIdle clear it, and a flight ends in setIdle, where the bee
 * fades in fully and turns slowly.
 */
#include "game/actors/SmallBee.h"

#include <algorithm>
#include <cmath>

#include "game/actors/Actor.h"
#include "game/data/GameVars.h"
#include "game/util/CustomVector.h"
#include "game/util/Random.h"

namespace zumlet {

namespace {

constexpr const char* IDLE = "idle";
constexpr const char* FLY = "fly";
constexpr double SLOWEST_WINGS = 20, FASTEST_WINGS = 30;
constexpr double LARGEST_WOBBLE = 10, WOBBLE_STEP = 0.25;
constexpr double LARGEST_SPIN = 0.1;
constexpr double LEAVING_ALPHA = 0.6;
constexpr double FADE_SHARE_OF_DELAY = 0.4;

double framesIn(double seconds) {
    return seconds * Runtime::current().frameRate();
}

double between(double low, double high) {
    return low + (high - low) * Random::next();
}

}  // namespace

// One random draw serves twice: _amplitude is scaled from _phase, which works because _phase is
// declared first.
SmallBee::SmallBee(bool sideways)
    : GameObject("miniBee"),
      _sideways(sideways),
      _phase(between(0, LARGEST_WOBBLE)),
      _amplitude(GameVars::scaled(_phase)),
      _minLeaveTime(framesIn(0.75)),
      _maxLeaveTime(framesIn(1.25)) {
    drawWithActors(*this, ActorRank::effect);
    const int fps = truncate(between(SLOWEST_WINGS, FASTEST_WINGS));
    _view.add(IDLE, framesOf(sideways ? "beeSwarm_idle_h_" : "beeSwarm_idle_v_"), fps, true);
    _view.add(FLY, framesOf(sideways ? "beeSwarm_idle_h_" : "beeSwarm_fly_v_"), fps, true);
    attach(_view);
    alpha = 0;
}

void SmallBee::update(double seconds) {
    _view.advance(seconds);
    rotation += CustomVector::degreesToRadians(GameVars::stepEachFrame(_spin));
    if (!_wobbling) return;
    _phase += GameVars::stepEachFrame(WOBBLE_STEP);
    // Half the phase on x makes the path a figure of eight: y swings twice for each swing of x.
    setPosition(_centre.x + std::cos(_phase / 2) * _amplitude, _centre.y + std::sin(_phase) * _amplitude);
}

void SmallBee::positionAt(double posX, double posY) {
    setPosition(posX, posY);
    _centre = {std::trunc(posX), std::trunc(posY)};
}

void SmallBee::readyToAttack() {
    _view.play(FLY);
    _wobbling = true;
}

void SmallBee::fadeTo(double finalAlpha, double time, double delay) {
    _tweens.frames(time, delay).to(alpha, finalAlpha);
}

void SmallBee::moveTo(Point target, double time, double delay, double finalAlpha) {
    double heading = CustomVector::getRotation(target.x - x, target.y - y);
    if (_sideways) heading = CustomVector::clampToSideDegrees(heading);
    rotation = CustomVector::degreesToRadians(heading);
    // Otherwise update would overwrite x and y while the tweens move them.
    _wobbling = false;
    _view.play(FLY);

    // Left to chance, the flight takes 1 to 4 seconds, which at 60 frames a second is 60 to 240
    // frames.
    if (time < 0) time = framesIn(between(1, 4));
    if (delay < 0) delay = framesIn(between(0, 1));
    // A different curve on each axis bends the flight.
    const bool startsAcross = Random::next() > 0.5;
    _tweens.frames(time, delay).to(x, target.x).ease(startsAcross ? Ease::OutSine : Ease::InOutSine).onComplete([this] {
        setIdle();
    });
    _tweens.frames(time, delay).to(y, target.y).ease(startsAcross ? Ease::InOutSine : Ease::OutSine);
    // The fade ends just as the flight starts: a delay of 50 frames gives a wait of 30 and a fade
    // of 20.
    fadeTo(finalAlpha, delay * FADE_SHARE_OF_DELAY, delay * (1 - FADE_SHARE_OF_DELAY));
}

void SmallBee::setIdle() {
    _view.play(IDLE);
    _spin = between(-LARGEST_SPIN, LARGEST_SPIN);
    _wobbling = false;
    fadeTo(1, framesIn(1));
}

void SmallBee::setLeaveTime(double minTime, double maxTime) {
    _minLeaveTime = minTime;
    _maxLeaveTime = maxTime;
}

void SmallBee::leaveTo(Point target) {
    // Drops a flight still under way, so that two tweens don't pull at one coordinate.
    _tweens.cancel(x);
    _tweens.cancel(y);
    moveTo(target, truncate(Random::range(_minLeaveTime, _maxLeaveTime)), 0, LEAVING_ALPHA);
}

}  // namespace zumlet
