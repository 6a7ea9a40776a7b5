#pragma once

#include <vector>

#include "game/data/LevelRecords.h"
#include "harness/GameHarness.h"

namespace zumlet {

class InGame;

/// The busiest that the game gets, kept up for as long as is wanted: 300 enemy shots and 60 enemies over a real
/// stage's moving scenery, with the bee's 14-shot fan killing, scoring and making noise among them.
class WorstFrame {
public:
    /// The pools are warm when this returns. `crowd` multiplies the enemies and the shots of both sides.
    explicit WorstFrame(int crowd = 1, TestHostOptions options = {});

    /// Replaces from the pools what the last frame took away.
    void refill();
    void runLogic() { harness.step(); }
    void buildBatches() { harness.game().stage.collect(list); }

    GameHarness harness;
    DrawList list;

private:
    void refillEnemies();
    void refillEnemyShots();
    void fireFans(int count);

    const int _crowd;
    InGame* _stage = nullptr;
    std::vector<EnemyEventData> _enemies;
    int _frame = 0;
};

}  // namespace zumlet
