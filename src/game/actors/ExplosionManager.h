#pragma once

#include <vector>

#include "engine/runtime/Geometry.h"
#include "engine/runtime/Signal.h"

namespace zumlet {

class ExplosionTextured;
class ParticleEmitter;
class Stage;

/// The explosions and sparks of a stage, which owns their pictures. Particles exist only in high detail.
class ExplosionManager {
public:
    explicit ExplosionManager(Stage& stage);
    ExplosionManager(const ExplosionManager&) = delete;
    ExplosionManager& operator=(const ExplosionManager&) = delete;

    void createNewExplosion(int posX, int posY);
    void createNewSpark(int posX, int posY);
    /// `timer` + 1 explosions, one a frame, over the box centred on the point. It replaces a run in progress.
    void createNewBulkExplosions(double x, double y, double w, double h, int timer = 5);

    std::vector<ExplosionTextured*> _explosionPool;

private:
    void stepBulkExplosions();

    Stage& _stage;
    ParticleEmitter* _bugDeath = nullptr;
    ParticleEmitter* _sparks = nullptr;
    Rect _bulkBox;
    int _bulkLeft = 0;
    double _bulkDue = 0;  ///< Explosions owed to the run, at one a frame at 60 a second.
    Connection _frame;
};

}  // namespace zumlet
