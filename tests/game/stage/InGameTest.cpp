/*
 * Drives whole stages of the game frame by frame and checks how they are won, lost or left. A test
 * opens a level made of a few scripted items, then presses keys, touches the screen or calls the
 * stage directly, and lets runUntil step the game until a condition holds or the time is up.
 * Results are read from the game variables, the object pools, the GUI, the recorded analytics
 * lines and the list of errors. The stage accessors need the stage to be the current state, so
 * checks made after leaving it use the game variables or the records.
 */
#include <numeric>

#include "StageTest.h"
#include "game/actors/ExplosionTextured.h"
#include "game/actors/TimerBoss.h"
#include "game/data/Language.h"

namespace zumlet {
namespace {

using testing::IsEmpty;

using InGameTest = StageTest;

TEST_F(InGameTest, ASideStageIsWonByShootingItsBossDown) {
    // The enemy's visual type, 50 here, is also the index under which its kill is counted in
    // currentStageKills.
    open(MEADOW, {enemy(after(1), "hover", 50, true)});
    EXPECT_EQ(vars().lives, 7);
    host.pressKey(SHOOT);
    ASSERT_TRUE(runUntil([this] { return stage().isCompleted(); }));
    EXPECT_EQ(vars().gameStats.currentStageKills[50], 1);
    EXPECT_GT(vars().score, 0);

    stage().stageCompleted();
    ASSERT_TRUE(runUntil([this] { return bee()._leavingScreen; }, 1.1));
    stage().endStage();
    // The filter must still be there after 82 steps, yet the stage must be gone within 0.05
    // seconds more, about three frames at 60 a second. Together the checks pin the length of the
    // ending from both sides.
    step(82);
    EXPECT_TRUE(stage().hasFilter());
    EXPECT_TRUE(runOutOfStage(0.05));
    EXPECT_EQ(reported("level_completed|L:3 #:0"), 1);
    EXPECT_THAT(errors, IsEmpty());
}

TEST_F(InGameTest, AGameIsLostThroughDeathsAndRespawns) {
    std::vector<Json> rams;
    // after(0) is 1344 and a second adds 60 * 17 * 0.13 * 0.9 = 119.34, so one ram falls due per
    // second. The long supply outlasts the respawns between the seven deaths.
    for (int second = 0; second < 200; ++second) rams.push_back(enemy(after(second), "ram", 2));
    open(MEADOW, rams);
    ASSERT_TRUE(runUntil([this] { return game().isGameOver(); }, 200));
    EXPECT_EQ(reported("player_killed"), 7);
    EXPECT_EQ(vars().lives, 0);
    EXPECT_TRUE(runToTitleScreen());
    EXPECT_EQ(reported("game-over"), 1);
    EXPECT_THAT(errors, IsEmpty());
}

TEST_F(InGameTest, AVerticalStageIsWonByPollenAndTheBomb) {
    open(OAK, {}, false);
    GameVars::invinciblePlayer = true;
    host.pressKey(SHOOT);
    // A condition that also steers, so it must run on every frame. It starts from the first enemy
    // and moves on to any pollen in use that is lower than the current target but still above the
    // bee, which ends at the lowest one: with the enemy at 100, the bee at 500 and pollen at 250,
    // 180 and 400, it picks 400. The opposite key is released first so that the bee is not held
    // both ways.
    const auto chasePollen = [this] {
        const Node* target = pools()._enemyPool.front().get();
        for (const auto& pollen : pools()._energyUpPool) {
            if (pollen->_inUse && pollen->y > target->y && pollen->y < bee().y) target = pollen.get();
        }
        host.releaseKey(target->x < bee().x ? 'D' : 'A');
        host.pressKey(target->x < bee().x ? 'A' : 'D');
        return game().GUI->message().find("'BOMB' BUTTON") != std::string::npos;
    };
    ASSERT_TRUE(runUntil(chasePollen, 100));
    EXPECT_EQ(game().GUI->energyBar.width(), 0);

    const int secondsLeft = vars().timer;
    press(BOMB);
    ASSERT_TRUE(runUntil([this] { return stage().isCompleted(); }));
    EXPECT_FALSE(pools().hasEnemiesInUse());
    EXPECT_NEAR(vars().timer, secondsLeft, 2);
    EXPECT_TRUE(runOutOfStage(1.2)) << "low detail skips the fade";
    EXPECT_THAT(errors, IsEmpty());
}

TEST_F(InGameTest, AVerticalStageStartsWithAnEmptyBarAndACountdownThatWaitsForItsLesson) {
    open(OAK, {});
    // Half a bar of energy and a blocked bar update are left behind on purpose, so that entering
    // the next vertical stage has something to clear.
    game().addEnergy(0.5);
    game().GUI->canUpdateEnergyBar = false;
    ASSERT_TRUE(enterStage(2));
    EXPECT_EQ(game().GUI->energyBar.width(), 0);
    // The timer stays at 0 until the shoot key dismisses the lesson. Two whole seconds have passed
    // 2.1 seconds later, so 118 fits a countdown from 120.
    wait(10);
    EXPECT_EQ(vars().timer, 0);
    press(SHOOT);
    wait(2.1);
    EXPECT_EQ(vars().timer, 118);
}

TEST_F(InGameTest, ALostStageNeitherCompletesNorRunsItsScript) {
    // The game is lost at one second, and the other two events fall due at two. The waits add up
    // to 3.5 seconds, so the script's position would have passed them had it gone on. The kills
    // entered by hand must still reach the totals.
    open(MEADOW, {event(after(1), "gameOver"), event(after(2), "playSong", "tune1"), event(after(2), "endStage")});
    vars().gameStats.currentStageKills[2] = 5;
    wait(1.5);
    ASSERT_TRUE(game().isGameOver());
    stage().stageCompleted();
    stage().endStage();
    wait(2);
    EXPECT_TRUE(host.sounds.count("tune1") == 0 && game().isGameOver());
    EXPECT_TRUE(runToTitleScreen());
    EXPECT_EQ(reported("level_completed"), 0);
    EXPECT_EQ(vars().gameStats.totalKills[2], 5);
}

TEST_F(InGameTest, ACompletedStageIsNotLostByALateDeath) {
    open(MEADOW, {});
    game().setLives(0);
    // The death has begun but is not yet settled when the stage is completed. Completion must win:
    // no death or game over is reported and the lives stay at 0 instead of dropping below it.
    ASSERT_TRUE(runUntil([this] { return bee().initDie(); }));
    stage().stageCompleted();
    ASSERT_TRUE(runOutOfStage());
    EXPECT_EQ(reported("game-over") + reported("player_killed"), 0);
    EXPECT_EQ(vars().lives, 0);
}

TEST_F(InGameTest, ADeathOnABonusStageOnlyEndsIt) {
    open(BONUS, {});
    killBee();
    EXPECT_TRUE(runOutOfStage(2));
    EXPECT_EQ(vars().lives, 7);
}

TEST_F(InGameTest, AStageThatIsLeftTakesItsDelayedCallsAlong) {
    open(MEADOW, {});
    // Completing the stage schedules its later steps, and leaving at once must drop them. Five
    // seconds is time enough for a surviving call to show up as a level_completed line.
    stage().stageCompleted();
    game().gotoTitleScreen();
    wait(5);
    EXPECT_TRUE(game().gameState()->isTitleScreen());
    EXPECT_EQ(reported("level_completed"), 0);
}

TEST_F(InGameTest, ADeathSlowsTheScrollForAWhileAndDropsTheLostPower) {
    // The number of drops is not simply the power lost: going from 5 to 2 drops three, but staying
    // at 1 still drops one, and going from 12 to 11 drops none.
    const struct {
        int difficulty, power, powerAfter, drops;
    } cases[] = {{2, 5, 2, 3}, {3, 6, 4, 2}, {0, 1, 1, 1}, {0, 12, 11, 0}, {-1, 4, 4, 0}};
    for (const auto& [difficulty, power, powerAfter, drops] : cases) {
        SCOPED_TRACE(fmt::format("difficulty {}, power {}", difficulty, power));
        // Opening boots a new game for each case, so difficulty and power are set afterwards, on
        // the game that is going to use them.
        open(LATE_HIVE, {event(0, "speed", "150")});
        GameVars::DIFFICULTY_LEVEL = difficulty;
        vars().currentPowerUp = power;
        killBee();
        EXPECT_EQ(bee().currentPowerUp, powerAfter);
        EXPECT_EQ(std::ssize(pools()._powerUpPool), drops);
        EXPECT_THAT(stage().scrollerSpeed(), testing::AllOf(testing::Ge(1), testing::Lt(30)));
        wait(2.1);
        EXPECT_EQ(stage().scrollerSpeed(), 150);
    }
}

TEST_F(InGameTest, RetroFiltersEveryStageButTheWaterOne) {
    constexpr int WATER = 15;
    open(MEADOW, {});
    EXPECT_FALSE(stage().hasFilter());
    GameVars::setDifficulty(GameVars::LEVEL_EASTER_EGG);
    const auto meadow = InGame::gotoLevel(MEADOW);
    EXPECT_TRUE(meadow->filter<PixelateFilter>() || meadow->filter<ScanlineFilter>());
    EXPECT_FALSE(InGame::gotoLevel(WATER)->hasFilter());
}

/// At 60 frames a second on a computer, and at 24 on a small phone.
class BossCountdownTest : public StageTest, public testing::WithParamInterface<int> {
protected:
    // Any parameter other than 60 selects the phone, so a further frame rate needs host options of
    // its own. The test asserts the actual rate first, which catches a mismatch.
    BossCountdownTest()
        : StageTest(GetParam() == 60 ? TestHostOptions{}
                                     : TestHostOptions{.capabilities = TestHost::phone({800, 480}, 220)}) {}
};

TEST_P(BossCountdownTest, StandsStillUnderTheMenuAndWhileTheBeeIsAway) {
    open(OAK, {}, GetParam() == 60);
    ASSERT_EQ(game().runtime.frameRate(), GetParam());
    GameVars::invinciblePlayer = true;
    ASSERT_TRUE(runUntil([this] { return bee().isReady(); }));
    wait(3.5);
    const int running = vars().timer;
    game().revealMenu(true);
    wait(5);
    game().revealMenu(false);
    EXPECT_EQ(vars().timer, running);
    wait(2.5);
    EXPECT_LT(vars().timer, running);

    // The bee has to be vulnerable again, or the attempts to kill it below could not succeed.
    GameVars::invinciblePlayer = false;
    ASSERT_TRUE(runUntil([this] { return bee().initDie(); }));
    const int atDeath = vars().timer;
    // Closing the menu must not restart a countdown that is also held by the bee's absence. The
    // two holds overlap here, and the timer may move only after the bee is ready again.
    game().revealMenu(true);
    step();
    game().revealMenu(false);
    ASSERT_TRUE(runUntil([this] { return bee().isReady(); }));
    EXPECT_EQ(vars().timer, atDeath);
    wait(2.5);
    EXPECT_LT(vars().timer, atDeath);
}

INSTANTIATE_TEST_SUITE_P(InGame, BossCountdownTest, testing::Values(60, 24));

TEST_F(InGameTest, ABossThatDiesPaysForTheShotsInTheAirAlone) {
    open(OAK, {});
    GameVars::invinciblePlayer = true;
    const auto flying = [this] {
        return std::ranges::count_if(pools()._enemyShotPool, [](const auto& shot) { return shot->_inUse; });
    };
    ASSERT_TRUE(runUntil([&] { return flying() >= 3; }));
    // Idle shots have to be present for the score check to mean anything: with three flying in a
    // pool of five, payment for three must be told apart from payment for five.
    ASSERT_GT(std::ssize(pools()._enemyShotPool), flying()) << "the pool keeps idle shots too";
    const long inTheAir = flying();
    const int scoreBefore = vars().score;
    stage().destroyEnemies();
    EXPECT_EQ(vars().score - scoreBefore, inTheAir * GameVars::SCORE_SHOT_HITS_SHOT);
    EXPECT_EQ(flying(), 0);
}

TEST_F(InGameTest, ABossThatDiesLeavesNothingWhereTheDeadAreParked) {
    open(OAK, {});
    GameVars::invinciblePlayer = true;
    const LevelEnemyData set = StagesData::getLevelEnemyData(OAK);
    EnemyEventData record{.AI_type = set.miniBossIA, .visual_type = set.miniBossVisual, .isMiniBoss = true};
    record.path_type = AI::AI_TYPE_RANDOM_MOVE_AND_SHOOT;
    Enemy& miniBoss = stage().placeNewEnemy(record, 100, 100);
    step();
    miniBoss.takesHit({0, 0}, 1e9);
    ASSERT_TRUE(runUntil([&] { return !miniBoss._inUse; }));
    // A dead enemy stays in its pool, so its position can still be read, and this is where
    // leftovers of a second death would appear. The comparison is exact because nothing moves
    // between here and the count.
    const Point parked = miniBoss.position();
    const auto there = [&](const auto& object) { return object._inUse && object.position() == parked; };

    stage().destroyEnemies();
    long bursts = 0;
    stage().forEachObject([&](const GameObject& object) {
        const auto* explosion = dynamic_cast<const ExplosionTextured*>(&object);
        if (explosion && there(*explosion)) ++bursts;
    });
    EXPECT_EQ(bursts, 0);
    EXPECT_EQ(std::ranges::count_if(pools()._energyUpPool, [&](const auto& item) { return there(*item); }), 0);
}

TEST_F(InGameTest, AFieldEnemyKilledDuringTheRetreatStaysDeadOnceTheBossHasDied) {
    open(OAK, {});
    GameVars::invinciblePlayer = true;
    const LevelEnemyData set = StagesData::getLevelEnemyData(OAK);
    EnemyEventData record{.AI_type = set.enemiesAILevel[0], .visual_type = set.enemiesVisualID[0]};
    record.path_type = AI::AI_TYPE_RANDOM_MOVE_AND_SHOOT;
    Enemy& bug = stage().placeNewEnemy(record, 300, 300);
    step();
    // The order matters: the enemy is killed after the retreat has begun and before the restore,
    // so restoring must tell the dead from those that merely withdrew.
    stage().retireEnemies();
    bug.takesHit({0, 0}, 1e9);
    ASSERT_TRUE(runUntil([&] { return !bug._inUse; }));  // It waits for the bee to come back.

    stage().destroyEnemies();
    stage().restoreEnemies();
    EXPECT_FALSE(bug._inUse) << "back in play after the boss's death";
}

TEST_F(InGameTest, ACrashSoundsFromAnywhereBetweenTheSpeakers) {
    open(MEADOW, {});
    for (int crash = 0; crash < 300; ++crash) {
        stage().setCamShake(8, true);
        step();
    }
    std::vector<double> pans;
    for (const auto& sound : host.sounds.played) {
        if (sound.id == "boom") pans.push_back(sound.playback.pan);
    }
    ASSERT_EQ(pans.size(), 300U);
    EXPECT_EQ(std::ranges::count_if(pans, [](double pan) { return pan >= 1; }), 0) << "none in the right ear alone";
    // If the pans are spread evenly from -1 to 1, the mean of 300 has a standard error of about
    // 0.033, so a tolerance of 0.1 leaves room for three of them.
    EXPECT_NEAR(std::accumulate(pans.begin(), pans.end(), 0.0) / 300, 0, 0.1);
    EXPECT_LT(std::ranges::min(pans), -0.9);
    EXPECT_GT(std::ranges::max(pans), 0.9);
}

class InGameOnAPhoneTest : public StageTest {
protected:
    InGameOnAPhoneTest() : StageTest({.capabilities = TestHost::phone({800, 480}, 220)}) {}
};

TEST_F(InGameOnAPhoneTest, AFingerSteersAndFiresAndASwipeLaunchesTheBomb) {
    open(OAK, {}, false);
    ASSERT_EQ(game().runtime.frameRate(), 24);
    GameVars::invinciblePlayer = true;
    ASSERT_TRUE(runUntil([this] { return bee().isReady(); }));
    const double startX = bee().x;
    // Steering follows the finger's movement: 60 pixels to the right must carry the bee more than
    // 30, and the touch alone must fire.
    host.touchDown({200, 400});
    step(2);
    host.touchMove({260, 400});
    step(2);
    EXPECT_GT(bee().x, startX + 30);
    EXPECT_TRUE(std::ranges::any_of(pools()._playerShotPool, [](const auto& shot) { return shot->_inUse; }));

    game().addEnergy(1);
    wait(4);
    EXPECT_EQ(game().GUI->message(), game()._languageTexts->KILL_BOSS_SWIPE);
    // The full bar by itself must not launch the bomb. The finger is still down from the steering,
    // and its move from 400 up to 300 is the swipe.
    EXPECT_TRUE(stage()._bossEnemy->isAlive());
    host.touchMove({260, 300});
    EXPECT_TRUE(runUntil([this] { return stage().isCompleted(); }, 10));
    EXPECT_THAT(errors, IsEmpty());
}

TEST_F(InGameTest, TheNoEnemiesEventWaitsForTheLastOne) {
    open(MEADOW, {enemy(0, "hover", 1020), event(0, "enableStageCompleteAfterNoEnemiesScreen")});
    wait(5);
    EXPECT_FALSE(stage().isCompleted());
    // The kill is entered by hand because totalDie is called directly on the enemy. One step later
    // the waiting event must find the screen empty.
    stage().addEnemyKill(1020);
    pools()._enemyPool.front()->totalDie();
    step();
    EXPECT_TRUE(stage().isCompleted());
}

}  // namespace
}  // namespace zumlet
