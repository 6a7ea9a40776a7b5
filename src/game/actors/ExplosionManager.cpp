/*
 * Sets off a stage's explosions and sparks, singly or as a run scattered over a box. Single calls
 * and the run, stepped by the frame signal, share createNewExplosion, which reuses an idle picture
 * before asking the stage for another. Without high detail the emitter pointers stay null, so each
 * use tests them.
 */
#include "game/actors/ExplosionManager.h"

#include <algorithm>

#include "game/actors/Actor.h"
#include "game/actors/ExplosionTextured.h"
#include "game/actors/ParticleEmitter.h"
#include "game/actors/Stage.h"
#include "game/data/GameVars.h"
#include "game/util/Random.h"

namespace zumlet {

namespace {

constexpr std::string_view PARTICLE_TEXTURE = "splash_b_2_";
constexpr double BUG_DEATH_SECONDS = 0.2, SPARK_SECONDS = 0.1;

}  // namespace

ExplosionManager::ExplosionManager(Stage& stage) : _stage(stage) {
    // Connected before the early return, so that runs also work without particles.
    _frame = Runtime::current().frame.connect([this](double) { stepBulkExplosions(); });
    if (!GameVars::allowHD) return;

    _bugDeath = &stage.add<ParticleEmitter>(ParticleEmitter::Particle_BugDeath, PARTICLE_TEXTURE);
    _sparks = &stage.add<ParticleEmitter>(ParticleEmitter::Particle_Spark, PARTICLE_TEXTURE);
    if (stage.playerOrientation == Orientation::SCROLL_UP) {
        _sparks->config.angle.value = -90;
        _sparks->config.spawnVariance = {0, GameVars::scaled(12)};
    }
}

void ExplosionManager::createNewExplosion(int posX, int posY) {
    // The pool grows only when every picture is in use, and nothing here shrinks it.
    const auto idle = std::ranges::find(_explosionPool, false, &ExplosionTextured::_inUse);
    ExplosionTextured* explosion =
        idle != _explosionPool.end() ? *idle : _explosionPool.emplace_back(&_stage.spawn<ExplosionTextured>());
    explosion->setPosition(posX, posY);
    explosion->init();
    if (_bugDeath) _bugDeath->startAt(posX, posY, BUG_DEATH_SECONDS);
}

void ExplosionManager::createNewSpark(int posX, int posY) {
    playSound("spark");
    if (_sparks) _sparks->startAt(posX, posY, SPARK_SECONDS);
}

void ExplosionManager::createNewBulkExplosions(double x, double y, double w, double h, int timer) {
    _bulkBox = {x - w / 2, y - h / 2, w, h};
    // A negative timer counts as 0, so each call gives at least one explosion.
    _bulkLeft = std::max(timer, 0) + 1;
    _bulkDue = 0;
}

/// One explosion a frame at 60 a second: at a slower rate a frame sets off those that are due, so a run lasts as long.
void ExplosionManager::stepBulkExplosions() {
    if (_bulkLeft == 0) return;
    // The fraction is carried over: at 24 frames a second each adds 2.5, so the first sets off two
    // and keeps 0.5, and the next sets off three.
    for (_bulkDue += GameVars::stepEachFrame(1); _bulkDue >= 1 && _bulkLeft > 0; _bulkDue -= 1) {
        --_bulkLeft;
        const int posX = truncate(Random::range(_bulkBox.left(), _bulkBox.right()));
        const int posY = truncate(Random::range(_bulkBox.top(), _bulkBox.bottom()));
        createNewExplosion(posX, posY);
    }
}

}  // namespace zumlet
