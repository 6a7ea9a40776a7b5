#pragma once

#include <array>

namespace zumlet {

/// What the player has achieved: kills by enemy kind, the highest stage reached and whether the secret stages are
/// open. All but the running stage's kills travel in the settings record.
struct GameStatsData {
    static constexpr int ENEMY_TYPES = 999;
    using KillList = std::array<int, ENEMY_TYPES>;

    KillList totalKills{};
    KillList currentStageKills{};
    int maxLevelReached = 1;
    bool secretLevelEnabled = false;

    void resetData() { *this = {}; }
    int getTotalKillsInt() const;

    /// Whether the kill tally and the statistics screen list this kind.
    static bool allowedEnemyToShow(int enemyType);
};

}  // namespace zumlet
