#pragma once

#include <optional>

#include "game/actors/BeeSwarm.h"
#include "game/stage/InGame.h"

namespace zumlet {

class PlayerVertical;

/// A duel against the clock. A field of roaming enemies drops pollen; a full energy bar drains into a bomb, which a
/// swarm of friends escorts to the boss at the top.
class InGameVertical : public InGame {
public:
    explicit InGameVertical(int level);

    // The countdown
    void timerPause() override;
    void timerStart() override;
    void killTimer() override;
    void returnTimerBoss() override;

    // The field
    void playerHasBeenKilled() override;
    void retireEnemies() override;
    void restoreEnemies() override;
    void destroyEnemies() override;
    void removeMiniBoss() override { --_currentMiniBoses; }

    // The bomb
    void startEmptyingEnergyBar() override;
    void playerEnergyGetReady() override;
    void beeSwarmToBoss(double bulletSpeed) override;
    void beeSwarmLeaveScreen() override;

private:
    Player& addPlayer() override;
    void specificLevelInit() override;
    void startGame() override;
    void specificUpdate() override;

    void initSpecificLevelVars();
    void addBoss();
    void createField();
    void placeEnemies();
    void rollForMiniBoss();
    void emptyEnergyBar();
    void announceBomb();

    const LevelEnemyData _enemySet;
    PlayerVertical* _bee = nullptr;
    std::optional<BeeSwarm> beeSwarm;
    bool _started = false;
    double _percMiniBossAppear;  ///< Each running frame.
    int _currentMiniBoses = 0;
    bool _energyIsEmptying = false;
    double _energyBarLengthPerc = 0;
    ParticleEmitter* _fuse = nullptr;  ///< The sparks at the end of the draining bar.
};

}  // namespace zumlet
