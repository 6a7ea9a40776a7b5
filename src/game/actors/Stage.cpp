/*
 * Derives both orientations from the level number and passes explosion requests on to the pool,
 * which has to be in place before the first one.
 */
#include "game/actors/Stage.h"

#include "engine/runtime/Convert.h"
#include "game/actors/Player.h"
#include "game/actors/PoolingSystem.h"

namespace zumlet {

Stage::Stage(int level)
    : _level(level),
      gameOrientation(StagesData::getOrientationFromLevel(level)),
      playerOrientation(StagesData::getPlayerOrientationFromLevel(level)) {}

// Defined here, where PoolingSystem is complete, because unique_ptr needs the full type to delete
// it.
Stage::~Stage() = default;

const SensorObject* Stage::hero() const {
    return player;
}

void Stage::newEplosion(double posX, double posY) {
    _poolSystem->_explosionManager.createNewExplosion(truncate(posX), truncate(posY));
}

void Stage::newBulkEplosion(double posX, double posY, double boxWidth, double boxHeight, int timer) {
    _poolSystem->_explosionManager.createNewBulkExplosions(posX, posY, boxWidth, boxHeight, timer);
}

}  // namespace zumlet
