/*
 * Plays a burst while alpha falls to nothing, then hides the object and clears _inUse, so that
 * init() can start it afresh.
 */
#include "game/actors/ExplosionTextured.h"

#include "game/actors/Actor.h"
#include "game/data/GameVars.h"
#include "game/util/Random.h"

namespace zumlet {

namespace {

constexpr double ANIMATION_RATE = 20;
constexpr double FADE_STEP = 0.05;

}  // namespace

ExplosionTextured::ExplosionTextured() : GameObject("explosion") {
    drawWithActors(*this, ActorRank::effect);
    _view.add("burst", framesOf(Random::next() > 0.5 ? "explosion_" : "explosion2_"), ANIMATION_RATE, false);
    attach(_view);
}

void ExplosionTextured::init() {
    _view.restart();
    alpha = 1;
    _inUse = visible = updateCallEnabled = true;
}

void ExplosionTextured::update(double seconds) {
    _view.advance(seconds);
    alpha -= GameVars::stepEachFrame(FADE_STEP);
    // Whichever ends first stops it. The fade takes about 1 / 0.05 = 20 frames at 60 a second.
    if (alpha <= 0 || _view.hasFinished()) _inUse = visible = updateCallEnabled = false;
}

}  // namespace zumlet
