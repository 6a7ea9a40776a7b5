/*
 * The common ground of the actor tests: the real game, running a stage that holds just the player.
 * A test calls open() first, since the accessors reach through the current stage without checking
 * that there is one. It then places enemies and shots through the stage's pools, steps the game,
 * and reads the outcome from the actors, the score and the stage's counters.
 */
#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "game/actors/PlayerHorizontal.h"
#include "game/actors/PlayerVertical.h"
#include "game/actors/PoolingSystem.h"
#include "game/actors/Stage.h"
#include "game/data/LevelRecords.h"
#include "harness/GameHarness.h"

namespace zumlet {

/// A stage with a ready bee and nothing else, which counts what its actors ask of it.
struct EmptyStage : Stage {
    using Stage::Stage;

    void initialize() override {
        _poolSystem = std::make_unique<PoolingSystem>(*this);
        // One arm needs the cast, because pointers to two different derived classes have no common
        // type of their own.
        player = isVertical() ? static_cast<Player*>(&spawn<PlayerVertical>(*this)) : &spawn<PlayerHorizontal>(*this);
        player->setPosition(player->getInitialHeroPos().x, player->getInitialHeroPos().y);
        player->setReady();
    }

    // Neither particles nor power-ups nor a change of speed may disturb what a test counts.
    void releaseExtraParticlesAt(int, double, int, int) override {}
    bool checkIfReleasePowerUp() override { return false; }
    void decreaseSpeedBy(int) override {}
    // From here on the requests are counted and not carried out, so a stage completed or a bee
    // lost does not end the test's stage.
    void addEnemyKill(int) override { ++kills; }
    void stageCompleted() override { ++completions; }
    void playerIsGone() override { ++falls; }
    void retireEnemies() override { ++retreats; }
    void restoreEnemies() override { ++returns; }
    void destroyEnemies() override { ++wipes; }

    int kills = 0, completions = 0, falls = 0, retreats = 0, returns = 0, wipes = 0;
};

class ActorTest : public testing::Test, public GameHarness {
protected:
    static constexpr int SIDE_STAGE = 1, VERTICAL_STAGE = 2;

    /// On ARCADE, where shots keep their table speed.
    void open(int level) {
        // Has to be in place before the stage is entered, or the game would build its usual one.
        factories.stage = [](int number) { return std::make_unique<EmptyStage>(number); };
        boot();
        ASSERT_TRUE(enterStage(level));
        GameVars::setDifficulty(GameVars::LEVEL_HARD);
    }

    // Looked up at each call, because a test may enter a stage again; references taken from the
    // earlier stage must not be used after that.
    EmptyStage& stage() { return *state<EmptyStage>(); }
    Player& bee() { return *stage().player; }
    PoolingSystem& pools() { return *stage()._poolSystem; }
    int score() { return game().gameVars.score; }

    void outlastBlinking() {
        runUntil([this] { return !bee().isInvincible(); });
    }

    // Throws on malformed text, so a typing error in a test's paths shows at once.
    void usePaths(const char* file) { game().enemyPaths = PathTable(nlohmann::json::parse(file), 1); }

    // The enemy may be one that has left play and is used again, so a reference to an earlier
    // enemy can turn out to be the same object.
    Enemy& place(std::string path, int kind, int preset, Point at = {900, 200}, bool boss = false) {
        const EnemyEventData record{.origin = {},
                                    .x = at.x,
                                    .y = at.y,
                                    .depth = 17,
                                    .path_type = std::move(path),
                                    .AI_type = preset,
                                    .visual_type = kind,
                                    .isBoss = boss};
        return pools().placeNewEnemy(record, 0, 0);
    }

    EnemyShot& dropShot(ShotType kind, Point at, ShootSpeed speed = {},
                        ShooterType flight = ShooterType::fixedDirection) {
        pools().createNewEnemyBullet(kind, at.x, at.y, speed, flight, {});
        return *pools()._enemyShotPool.back();
    }
};

}  // namespace zumlet
