/*
 * Checks when the pools make a new object and when they take an idle one again, and how
 * explosions, particles and swarms run and end. The tests ask the pools or the stage for objects,
 * let time pass and then compare the pool sizes, which grow only when nothing idle fits the
 * request.
 */
#include "game/actors/ActorTest.h"
#include "game/actors/BeeSwarm.h"
#include "game/actors/ParticleEmitter.h"
#include "game/actors/SmallBee.h"

namespace zumlet {
namespace {

class PoolingSystemTest : public ActorTest {
protected:
    void SetUp() override { open(SIDE_STAGE); }
};

TEST_F(PoolingSystemTest, AFullShotPoolReusesOnlyTheSameKind) {
    for (int i = 0; i < 301; ++i) dropShot(ShotType::destructible, {900, 100});
    // The pool stops growing at 300, so the 301st request adds nothing.
    ASSERT_EQ(pools()._enemyShotPool.size(), 300U);
    EnemyShot& idle = *pools()._enemyShotPool[7];
    idle.disable();
    dropShot(ShotType::nonDestructible, {900, 100});
    EXPECT_FALSE(idle._inUse);
    dropShot(ShotType::destructible, {900, 100});
    EXPECT_TRUE(idle._inUse);
}

TEST_F(PoolingSystemTest, PowerUpsKeepToTheLimitOfTheRequest) {
    for (const auto& [limit, items] : {std::pair{1, 1U}, {1, 1U}, {2, 2U}, {2, 2U}}) {
        pools().createNewPowerUpItem(900, 100, Orientation::SCROLL_RIGHT, limit);
        EXPECT_EQ(pools()._powerUpPool.size(), items);
    }
}

TEST_F(PoolingSystemTest, ASignIsReusedOnceFadedAndForItsOwnMode) {
    pools().placeNewWarning(false, 500, 500);
    step(110);
    pools().placeNewWarning(false, 500, 500);
    step(15);
    pools().placeNewWarning(true);
    // The first sign is still showing after 110 frames, so the second request makes a new one. At
    // 125 frames it has faded, but it is of the other mode, so the third request makes one too.
    // The fourth matches the faded sign and takes it.
    EXPECT_EQ(pools()._warningPool.size(), 3U);
    pools().placeNewWarning(false, 500, 500);
    EXPECT_EQ(pools()._warningPool.size(), 3U);
}

TEST_F(PoolingSystemTest, ABulkExplosionReplacesTheOneBeforeAndEndsWithItsStage) {
    stage().newBulkEplosion(100, 100, 50, 50, 99);
    stage().newBulkEplosion(600, 300, 50, 50, 3);
    wait(1);
    EXPECT_EQ(pools()._explosionManager._explosionPool.size(), 4U);

    stage().newBulkEplosion(100, 100, 50, 50, 999);
    // The 999 explosions are still under way here, and none of them may turn up in the new stage's
    // pool.
    ASSERT_TRUE(enterStage(SIDE_STAGE));
    wait(1);
    EXPECT_TRUE(pools()._explosionManager._explosionPool.empty());
}

TEST_F(PoolingSystemTest, EveryBuiltInParticleConfigurationLoads) {
    errors.clear();
    for (const auto name :
         {ParticleEmitter::Particle_BugDeath, ParticleEmitter::Particle_Spark,
          ParticleEmitter::Particle_Explosion_Heavy, ParticleEmitter::Particle_DynamitePreDetonation_1}) {
        const ParticleEmitter emitter(name, "splash_b_2_");
    }
    // With an empty list the loop below would check nothing and still pass.
    ASSERT_EQ(StagesData::specialParticles(15).size(), 2U);
    for (const auto& [name, texture] : StagesData::specialParticles(15)) const ParticleEmitter splash(name, texture);
    EXPECT_THAT(errors, testing::IsEmpty());
}

TEST_F(PoolingSystemTest, ASwarmCrossesFromEdgeToEdge) {
    BeeSwarm swarm(stage(), 5, true);
    swarm.crossScreenFrom({-100, 0, 1500, 700}, true);
    for (const SmallBee* small : swarm.bees()) EXPECT_EQ(small->x, -100);
    wait(3);
    for (const SmallBee* small : swarm.bees()) {
        // The area starts at -100 and is 1500 wide, which puts its right edge at 1400.
        EXPECT_DOUBLE_EQ(small->x, 1400);
        EXPECT_DOUBLE_EQ(small->alpha, 1);
    }
}

}  // namespace
}  // namespace zumlet
