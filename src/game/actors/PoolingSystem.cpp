/*
 * Serves requests in one pattern: search a pool for an idle object that matches, build and
 * register one if there is none, then set its state and position. createNewEnemy() is the
 * exception, as it neither searches nor registers. Idle means that _inUse is clear, except for
 * warnings, which go by updateCallEnabled. The pools hold unique_ptr, so references handed out
 * stay valid while a vector grows.
 */
#include "game/actors/PoolingSystem.h"

#include <algorithm>

#include "game/actors/Stage.h"
#include "game/data/GameVars.h"
#include "game/data/LevelRecords.h"

namespace zumlet {

namespace {

constexpr double DEATH_SPEED_UP = 1.02;  // Each frame at 60 a second.
constexpr int PREPARED_ENEMY_SHOTS = 8;  // Of each kind.
constexpr int PREPARED_PLAYER_SHOTS = 12;

constexpr auto isIdle = [](const auto& actor) { return !actor._inUse; };

template <typename Kind, typename Test>
Kind* firstThat(const PoolingSystem::Pool<Kind>& pool, Test fits) {
    const auto found = std::ranges::find_if(pool, [&](const auto& object) { return fits(*object); });
    return found == pool.end() ? nullptr : found->get();
}

}  // namespace

// _explosionManager is declared before _stage and so is built first. It must take the parameter,
// as the member is not bound yet.
PoolingSystem::PoolingSystem(Stage& stage) : _explosionManager(stage), _stage(stage) {}

template <typename Kind, typename... Args>
Kind& PoolingSystem::build(Pool<Kind>& pool, Args... args) {
    Kind& object = *pool.emplace_back(std::make_unique<Kind>(_stage, args...));
    // The stage learns of the object here, once. Reuse skips build(), so it is not added a second
    // time.
    _stage.addObject(object);
    return object;
}

Enemy& PoolingSystem::placeNewEnemy(const EnemyEventData& enemyData, int posX, int posY) {
    const PathChoice path = EnemyData::findPath(enemyData.path_type);
    // The visual type is given at construction and restore() does not receive it, so it has to
    // match. The path and the AI type are handed over anew.
    Enemy* enemy = firstThat(
        _enemyPool, [&](const Enemy& other) { return isIdle(other) && other._visual_type == enemyData.visual_type; });
    if (enemy) {
        enemy->restore(path, enemyData.AI_type);
    } else {
        enemy = &build(_enemyPool, path, enemyData.visual_type, enemyData.AI_type);
    }

    enemy->_scrollDepth = truncate(enemyData.depth);
    // Each coordinate falls back by itself: posX 0 with posY 120 takes x from the record and 120
    // for y.
    enemy->setPosition(posX != 0 ? posX : enemyData.x, posY != 0 ? posY : enemyData.y);
    // The boss flag wins when a record sets both.
    if (enemyData.isBoss) {
        enemy->makeBoss();
    } else if (enemyData.isMiniBoss) {
        enemy->makeMiniBoss();
        enemy->prepareRandomMovement();
    }
    return *enemy;
}

Enemy& PoolingSystem::createNewEnemy(PathChoice pathtype, int visualID, int AI_level) {
    return *_enemyPool.emplace_back(std::make_unique<Enemy>(_stage, pathtype, visualID, AI_level));
}

int PoolingSystem::howManyBossesAreAlive() const {
    return static_cast<int>(
        std::ranges::count_if(_enemyPool, [](const auto& enemy) { return enemy->_inUse && enemy->isBoss(); }));
}

bool PoolingSystem::hasEnemiesInUse() const {
    return std::ranges::any_of(_enemyPool, [](const auto& enemy) { return enemy->_inUse; });
}

void PoolingSystem::createNewBullet(int posX, int posY, double rotation, double bulletLinearSpeed) {
    PlayerShot* shot = firstThat(_playerShotPool, isIdle);
    if (!shot) shot = &build(_playerShotPool);
    shot->init(rotation, bulletLinearSpeed);
    shot->setPosition(posX, posY);
}

EnemyShot* PoolingSystem::createNewEnemyBullet(ShotType shootType, double posX, double posY, ShootSpeed shootSpeed,
                                               ShooterType shooterType, const ShootMod& shootMod) {
    EnemyShot* shot = firstThat(_enemyShotPool,
                                [&](const EnemyShot& other) { return isIdle(other) && other._shotType == shootType; });
    if (!shot) {
        // The limit counts shots of all kinds, idle ones too. With 40 allowed and 40 built, a kind
        // that has none idle gets null even if other kinds do, so callers must check the result.
        if (std::ssize(_enemyShotPool) >= GameVars::running().maxBullets) return nullptr;
        shot = &build(_enemyShotPool, shootType);
    }
    shot->setPosition(posX, posY);
    shot->initVars(shootSpeed, shooterType, shootMod);
    return shot;
}

void PoolingSystem::speedUpAllEnemyBullets() {
    // The factor covers one frame and compounds with each call: two frames at 60 a second give
    // 1.02 * 1.02 = 1.0404.
    const double factor = GameVars::factorEachFrame(DEATH_SPEED_UP);
    for (const auto& shot : _enemyShotPool) {
        if (shot->_inUse) shot->multiplySpeedBy(factor);
    }
}

void PoolingSystem::prePoolBullets(bool enemyBullets, bool bossBullets, bool playerBullets) {
    const auto prepare = [this](std::initializer_list<ShotType> kinds) {
        for (const ShotType kind : kinds) {
            for (int i = 0; i < PREPARED_ENEMY_SHOTS; ++i) {
                // The pool's limit holds here too, so a low maxBullets leaves fewer shots
                // prepared.
                createNewEnemyBullet(kind, -100, -20, {-10, 0}, AI::SHOOT_TYPE_FIXED_DIRECTION, {});
            }
        }
    };
    if (enemyBullets) {
        prepare({EnemyShot::DESTRUCTIBLE_SHOT, EnemyShot::DIRECTIONAL_SHOT, EnemyShot::NON_DESTRUCTIBLE_SHOT});
    }
    if (bossBullets) prepare({EnemyShot::DIRECTIONAL_SHOT_BOSS, EnemyShot::NON_DESTRUCTIBLE_SHOT_BOSS});
    if (playerBullets) {
        // init() puts each shot in play at once, so the next call cannot take the same one and the
        // pool grows.
        for (int i = 0; i < PREPARED_PLAYER_SHOTS; ++i) createNewBullet(-50, -50, -90);
    }
}

void PoolingSystem::createNewEnergyItem(double posX, double posY, double powerUpSpeed, double powerUp) {
    EnergyItem* item = firstThat(_energyUpPool, isIdle);
    if (!item) item = &build(_energyUpPool);
    item->initVars(powerUpSpeed);
    item->value = powerUp;
    item->setPosition(posX, posY);
}

void PoolingSystem::createNewPowerUpItem(double posX, double posY, Orientation gameOrientation, int maxPowerUp) {
    const auto idle = std::ranges::find_if(_powerUpPool, [](const auto& item) { return isIdle(*item); });
    // The index of the first idle item equals the number in play before it. With maxPowerUp 1, an
    // empty pool gives 0 and builds; one item in play gives 1 and places nothing.
    if (idle - _powerUpPool.begin() >= maxPowerUp) return;
    PowerUpItem& item = idle == _powerUpPool.end() ? build(_powerUpPool) : **idle;
    item.initVars(gameOrientation, posX, posY);
    item.setPosition(posX, posY);
}

void PoolingSystem::placeNewWarning(bool followPlayer, int posX, int posY) {
    ExclamationBaloon* sign = firstThat(_warningPool, [&](const ExclamationBaloon& other) {
        // Whether a sign follows the player is given when it is built, so the two sorts are not
        // exchanged.
        return !other.updateCallEnabled && other.followsPlayer == followPlayer;
    });
    if (!sign) sign = &build(_warningPool, followPlayer);
    followPlayer ? sign->followPlayer() : sign->showAt(posX, posY);
}

}  // namespace zumlet
