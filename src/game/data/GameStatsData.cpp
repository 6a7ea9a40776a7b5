/*
 * Adds up the kills of all kinds with a capped sum, and decides by inclusive number ranges which
 * kinds are listed.
 */
#include "game/data/GameStatsData.h"

#include <numeric>

#include "game/util/Numbers.h"

namespace zumlet {

int GameStatsData::getTotalKillsInt() const {
    // Saturating addition keeps huge tallies from overflowing.
    return std::accumulate(totalKills.begin(), totalKills.end(), 0, Numbers::saturatingAdd);
}

bool GameStatsData::allowedEnemyToShow(int enemyType) {
    const auto within = [enemyType](int first, int last) { return enemyType >= first && enemyType <= last; };
    return within(1, 19) || within(30, 36) || within(40, 44) || within(60, 61);
}

}  // namespace zumlet
