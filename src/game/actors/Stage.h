#pragma once

#include <memory>

#include "game/core/GameState.h"
#include "game/data/StagesData.h"

namespace zumlet {

class Player;
class PoolingSystem;
class TimerBoss;

/// A running stage as its actors see it: who is on it, and what they may ask of it.
class Stage : public GameState {
public:
    explicit Stage(int level);
    ~Stage() override;

    const int _level;
    const Orientation gameOrientation;
    const Orientation playerOrientation;

    std::unique_ptr<PoolingSystem> _poolSystem;
    Player* player = nullptr;
    TimerBoss* _bossEnemy = nullptr;  ///< Vertical stages only.

    bool isStage() const override { return true; }
    const SensorObject* hero() const override;
    bool isVertical() const { return gameOrientation == Orientation::SCROLL_UP; }

    void newEplosion(double posX, double posY);
    /// `timer` + 1 explosions, one a frame, over the box centred on the point.
    void newBulkEplosion(double posX, double posY, double boxWidth, double boxHeight, int timer = 10);

    virtual void releaseExtraParticlesAt(int id, double time, int posX, int posY) = 0;
    virtual bool checkIfReleasePowerUp() = 0;
    virtual void addEnemyKill(int enemyType) = 0;
    virtual void stageCompleted() = 0;
    virtual void decreaseSpeedBy(int unit) = 0;
    /// The dead bee has fallen off the screen.
    virtual void playerIsGone() = 0;

    // Only a vertical stage has anything to do for these.
    virtual void playerHasBeenKilled() {}
    virtual void returnTimerBoss() {}
    virtual void removeMiniBoss() {}
    virtual void retireEnemies() {}
    virtual void restoreEnemies() {}
    virtual void destroyEnemies() {}
    virtual void beeSwarmToBoss(double /*bulletSpeed*/) {}
    virtual void beeSwarmLeaveScreen() {}
};

}  // namespace zumlet
