/*
 * Follows the boss from its countdown through the dive to its climb back or its death by the bee's
 * bomb. The fixture spawns it on the vertical stage and starts the timer; armBomb() gives the bee
 * a bomb, and X launches it. The stage counts the calls it gets (retreats, returns, wipes,
 * completions), and the tests use these counts to show that a step ran once or not at all.
 */
#include "game/actors/TimerBoss.h"

#include "game/actors/ActorTest.h"
#include "game/actors/PlayerShotEnergy.h"

namespace zumlet {
namespace {

class TimerBossTest : public ActorTest {
protected:
    static constexpr int SECONDS = 5;

    void SetUp() override {
        // Recording starts before the stage opens, so that the time_out entry is there to be found
        // later.
        recordAnalytics();
        open(VERTICAL_STAGE);
        boss = stage()._bossEnemy = &stage().spawn<TimerBoss>(stage(), 1, SECONDS);
        boss->timerStart();
    }

    PlayerShotEnergy& armBomb() {
        // The cast holds only because SetUp() opens the vertical stage, whose bee is a
        // PlayerVertical.
        auto& carrier = static_cast<PlayerVertical&>(bee());
        carrier.getReadyForEnergyBullet();
        carrier.hasAllEnergyReady();
        step(2);
        return *carrier.energyShot;
    }

    int timeShown() { return game().gameVars.timer; }

    TimerBoss* boss = nullptr;
};

TEST_F(TimerBossTest, AHeldUpKeyNeverLaunchesTheBombOnAnyScreenOrAtAnyRate) {
    // Only a swipe does: a big screen at 30 or 24 frames a second moves the bee more pixels a frame than that.
    for (const auto& [speedRatio, reductionRatio] : {std::pair{1.0, 1.0}, {2.0, 1.5}, {2.5, 1.5}}) {
        SCOPED_TRACE(testing::Message() << speedRatio << ", " << reductionRatio);
        GameVars::SPEED_RATIO = speedRatio;
        GameVars::REDUCTION_RATIO = reductionRatio;
        PlayerShotEnergy& bomb = armBomb();
        host.pressKey('W');
        step(10);
        host.releaseKey('W');
        EXPECT_NEAR(bomb.y, bee().y - bee().sensorHeight / 2, 1e-6);  // Still carried.
    }
}

TEST_F(TimerBossTest, TheCountdownWaitsWhileTheGameIsStopped) {
    wait(1.5);
    EXPECT_EQ(timeShown(), SECONDS - 1);
    game().playing = false;
    boss->timerStart();
    wait(10);
    EXPECT_EQ(timeShown(), SECONDS - 1);
    game().playing = true;
    wait(1.5);
    // Waits of 1.5 seconds keep the check away from the moment of a tick. A second countdown,
    // started by the extra timerStart(), would have taken off two.
    EXPECT_EQ(timeShown(), SECONDS - 2);
}

TEST_F(TimerBossTest, ItsDiveKillsTheBeeAndItClimbsBack) {
    const double homeY = boss->y;
    ASSERT_TRUE(runUntil([&] { return bee()._isDead; }));
    EXPECT_THAT(analytics, testing::Contains("GamePlay|time_out|L: 2 #:1"));
    EXPECT_EQ(stage().retreats, 1);
    EXPECT_EQ(stage().returns, 0);
    // The comparison is exact, so the climb has to end on the starting height itself and not
    // merely near it.
    EXPECT_TRUE(runUntil([&] { return boss->y == homeY; }));
    boss->timerStart();
    wait(1.5);
    EXPECT_EQ(timeShown(), SECONDS - 1);
}

TEST_F(TimerBossTest, TheFieldComesBackWhenTheBeeSurvivesTheDive) {
    GameVars::invinciblePlayer = true;
    wait(20);
    // Twenty seconds leave room for another count of five, so a timer that restarted by itself
    // would show as a second retreat.
    EXPECT_EQ(stage().retreats, 1);
    EXPECT_EQ(stage().returns, 1);
}

TEST_F(TimerBossTest, TheBombCannotMissAndTheBossDiesOnce) {
    bee().x = 100;
    boss->setPosition(1200, bee().y - 40);  // The bomb is level with it long before it has come across.
    PlayerShotEnergy& bomb = armBomb();
    press('X');
    ASSERT_TRUE(runUntil([&] { return !boss->isAlive(); }, 3));

    const int timeAtDeath = timeShown();
    // A dead boss must ignore both calls: the clock stays where it was and the stage is completed
    // once.
    boss->returnUp();
    boss->timerStart();
    wait(20);
    EXPECT_EQ(stage().wipes, 1);
    EXPECT_EQ(stage().completions, 1);
    EXPECT_EQ(pools()._energyUpPool.size(), 11U);
    EXPECT_EQ(timeShown(), timeAtDeath);
    EXPECT_FALSE(boss->isSensing() || bomb.isSensing() || bomb.visible);
}

TEST_F(TimerBossTest, ADiveIntoTheCarriedBombIsFatalAndSpendsIt) {
    PlayerShotEnergy& bomb = armBomb();
    ASSERT_TRUE(runUntil([&] { return !boss->isAlive(); }));
    // The bomb was spent in the crash, so the button must not launch it again; it stays parked off
    // the screen.
    press('X');
    wait(1);
    EXPECT_FALSE(bee()._isDead);
    EXPECT_EQ(bomb.position(), (Point{-100, -100}));
}

TEST_F(TimerBossTest, ItsLastCallsEndWithTheStage) {
    armBomb();
    press('X');
    ASSERT_TRUE(runUntil([&] { return stage().wipes == 1; }));
    // The wipe comes before the completion, and the stage is left between the two, so the pending
    // completion must be dropped.
    ASSERT_TRUE(enterStage(VERTICAL_STAGE));
    wait(10);
    EXPECT_EQ(stage().completions, 0);
}

}  // namespace
}  // namespace zumlet
