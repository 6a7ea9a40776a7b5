#pragma once

#include <memory>
#include <vector>

#include "game/actors/Enemy.h"
#include "game/actors/EnemyShot.h"
#include "game/actors/EnergyItem.h"
#include "game/actors/ExclamationBaloon.h"
#include "game/actors/ExplosionManager.h"
#include "game/actors/PlayerShot.h"
#include "game/actors/PowerUpItem.h"

namespace zumlet {

struct EnemyEventData;

/// Owns the short-lived actors of one stage and reuses them. A request takes the oldest idle one that fits, or builds
/// another; nothing is dropped before the stage is.
class PoolingSystem {
public:
    template <typename Kind>
    using Pool = std::vector<std::unique_ptr<Kind>>;

    explicit PoolingSystem(Stage& stage);

    /// A coordinate of 0 stands for the record's own.
    Enemy& placeNewEnemy(const EnemyEventData& enemyData, int posX, int posY);
    /// It is for the caller to add this one to the stage.
    Enemy& createNewEnemy(PathChoice pathtype, int visualID, int AI_level);
    int howManyBossesAreAlive() const;
    bool hasEnemiesInUse() const;

    void createNewBullet(int posX, int posY, double rotation, double bulletLinearSpeed = PlayerShot::DEFAULT_SPEED);
    /// Fires nothing when no shot of the kind is idle and the pool is full.
    /// The shot fired, or none when the pool is full.
    EnemyShot* createNewEnemyBullet(ShotType shootType, double posX, double posY, ShootSpeed shootSpeed,
                                    ShooterType shooterType, const ShootMod& shootMod);
    void speedUpAllEnemyBullets();
    /// Builds shots ahead of the first volleys, by firing them away from the screen.
    void prePoolBullets(bool enemyBullets = true, bool bossBullets = true, bool playerBullets = true);

    void createNewEnergyItem(double posX, double posY, double powerUpSpeed, double powerUp);
    /// Places nothing when the pool's first `maxPowerUp` items are all in play.
    void createNewPowerUpItem(double posX, double posY, Orientation gameOrientation, int maxPowerUp = 1);
    void placeNewWarning(bool followPlayer, int posX = 0, int posY = 0);

    Pool<Enemy> _enemyPool;
    Pool<EnemyShot> _enemyShotPool;
    Pool<PlayerShot> _playerShotPool;
    Pool<ExclamationBaloon> _warningPool;
    Pool<EnergyItem> _energyUpPool;
    Pool<PowerUpItem> _powerUpPool;
    ExplosionManager _explosionManager;

private:
    template <typename Kind, typename... Args>
    Kind& build(Pool<Kind>& pool, Args... args);

    Stage& _stage;
};

}  // namespace zumlet
