/*
 * Tests how enemies fly, turn, shoot, take hits, die and come back, by stepping the real game and
 * counting frames. Each test starts on a side stage with the small path table below, where most
 * distances and times are round numbers. Expected frame counts have a leading 1 for the frame in
 * which an enemy first stands at its place. Several tests repeat at speed ratios 1, 2 and 2.5,
 * that is 60, 30 and 24 frames a second, and expect the same result in the same time.
 */
#include <numbers>

#include "game/actors/ActorTest.h"

namespace zumlet {
namespace {

constexpr int SILENT = 900;  // The path's timing, no turning, no shots.
const std::string RANDOM(AI::AI_TYPE_RANDOM_MOVE_AND_SHOOT);

class EnemyTest : public ActorTest {
protected:
    void SetUp() override {
        open(SIDE_STAGE);
        // "left" and "steps" cover the same 100 pixels in the same 30 frames, one in a single leg
        // and the other in five, so that rounding at the joints would show as a difference in
        // time.
        usePaths(R"([
          {"pathID": "left", "type": "A", "steps": [{"frm": 1, "x": 0, "y": 0}, {"frm": 31, "x": -100, "y": 0}]},
          {"pathID": "hold", "type": "A", "steps": [{"frm": 1, "x": 0, "y": 0}, {"frm": 9999, "x": 0, "y": 0}]},
          {"pathID": "steps", "type": "A", "steps": [{"frm": 1, "x": 0, "y": 0}, {"frm": 7, "x": -20, "y": 0},
            {"frm": 13, "x": -40, "y": 0}, {"frm": 19, "x": -60, "y": 0}, {"frm": 25, "x": -80, "y": 0},
            {"frm": 31, "x": -100, "y": 0}]},
          {"pathID": "ride", "type": "B", "steps": [{"frm": 1, "x": 0, "y": 0}, {"frm": 99, "x": 0, "y": 0}]},
          {"pathID": "fork", "type": "A", "steps": [{"frm": 1, "x": 0, "y": 0},
            {"frm": 11, "x": 0, "y": 50, "data": "newPaths:left;AI:1900;rotation:100"}]},
          {"pathID": "loop", "type": "A", "steps": [{"frm": 1, "x": 0, "y": 0},
            {"frm": 11, "x": 100, "y": 0, "data": "doesLoop:1"}]}])");
    }

    // A result of 1000 means that the enemy was still in play when the count gave up.
    int framesInPlay(const Enemy& enemy) {
        int frames = 0;
        for (; enemy._inUse && frames < 1000; ++frames) step();
        return frames;
    }
};

TEST_F(EnemyTest, FliesItsPathByThePathsTimingOrItsOwnSpeedAndLeavesUnpaid) {
    EXPECT_EQ(framesInPlay(place("left", 12, SILENT)), 1 + 30);
    // This preset flies at its own 5 pixels a frame, so 100 pixels take 20 frames and not the
    // path's 30.
    EXPECT_EQ(framesInPlay(place("left", 12, 41)), 1 + 100 / 5);
    GameVars::SPEED_RATIO = 2.5;
    EXPECT_EQ(framesInPlay(place("left", 12, SILENT)), 1 + 12);

    // The three enemies flew one after another, so one object served them all.
    EXPECT_EQ(pools()._enemyPool.size(), 1U);
    EXPECT_EQ(score(), 0);
    EXPECT_EQ(stage().kills, 0);
}

TEST_F(EnemyTest, APathOfShortStepsKeepsItsTimeAtEveryRate) {
    for (const double ratio : {1.0, 2.0, 2.5}) {
        SCOPED_TRACE(ratio);
        // At 2.5 a leg of 6 frames lasts 2.4. Rounding each leg to 2 would end the path after 10
        // frames, where 12 are due.
        GameVars::SPEED_RATIO = ratio;
        // Thirty frames at 60 a second, and the first one in which it stands.
        EXPECT_EQ(framesInPlay(place("steps", 12, SILENT)), 1 + roundHalfUp(30 / ratio));
    }
}

TEST_F(EnemyTest, StepCommandsSwitchPathPresetAndRotation) {
    Enemy& enemy = place("fork", 12, SILENT);
    // One frame standing, ten to the fork, five on the new path at the new preset's 4 pixels a
    // frame: 900 - 20 = 880. The height keeps the 50 pixels gained before the fork.
    step(1 + 10 + 5);
    EXPECT_NEAR(enemy.x, 900 - 5 * 4, 1e-6);
    EXPECT_NEAR(enemy.y, 250, 1e-6);
    EXPECT_NEAR(enemy.rotation, 100 * std::numbers::pi / 180, 1e-6);
}

TEST_F(EnemyTest, LoopsOnlyWhileInsideItsArea) {
    // Each round takes 10 frames and moves it 100 pixels on, so after four it has gone from 900 to
    // 1300 and is out.
    EXPECT_EQ(framesInPlay(place("loop", 12, SILENT)), 1 + 4 * 10);
}

TEST_F(EnemyTest, RidesTheScrollByItsDepth) {
    GameVars::CURRENT_SCROLL_SPEED = 0.5;
    Enemy& enemy = place("ride", 12, SILENT);
    step(1 + 10);
    // Ten frames at scroll speed 0.5 and depth 17 make 85 pixels; the path itself stands still.
    EXPECT_DOUBLE_EQ(enemy.x, 900 - 85);
}

TEST_F(EnemyTest, AnUnknownPathIsLoggedAndTheEnemyLeaves) {
    // The matcher below wants exactly one error, so earlier ones have to go.
    errors.clear();
    EXPECT_EQ(framesInPlay(place("nowhere", 12, SILENT)), 1);
    EXPECT_THAT(errors, testing::ElementsAre(testing::HasSubstr("nowhere")));
}

TEST_F(EnemyTest, ASidewaysKindFacesTheBeeWithinItsSectors) {
    Enemy& enemy = place("hold", 12, 100, {600, 300});
    // With the bee straight below or above, the enemy stops at 120 or 60 degrees and does not turn
    // all the way. A bee to the left is faced at -90, with the picture mirrored.
    const struct {
        Point bee;
        double degrees, mirror;
    } cases[] = {{{600, 600}, 120, 1}, {{100, 300}, -90, -1}, {{600, 100}, 60, 1}};
    for (const auto& [at, degrees, mirror] : cases) {
        bee().setPosition(at.x, at.y);
        step();
        EXPECT_NEAR(enemy.rotation * 180 / std::numbers::pi, degrees, 1e-6);
        EXPECT_EQ(enemy.view.scaleX, mirror);
    }
}

TEST_F(EnemyTest, TheFirstKillingHitPaysAndTheKillCountsAfterTheFall) {
    Enemy& enemy = place("hold", 3, SILENT);  // 3 hit points, speed 12, one grain.
    step();
    for (int hit = 0; hit < 2; ++hit) enemy.takesHit({});
    EXPECT_EQ(score(), 0);
    // The third hit kills and pays 720; the fourth strikes an enemy already falling and must add
    // nothing.
    for (int hit = 0; hit < 2; ++hit) enemy.takesHit({});
    EXPECT_EQ(score(), 4 * 5 * 3 * 12);
    EXPECT_EQ(stage().kills, 0);

    EXPECT_EQ(framesInPlay(enemy), 1 + 29 + 1);
    EXPECT_EQ(stage().kills, 1);
    EXPECT_EQ(pools()._energyUpPool.size(), 1U);
}

TEST_F(EnemyTest, AHitFlickersForFourFramesAndAnAlmostDeadBossGoesOnBlinking) {
    Enemy& boss = place("hold", 20, SILENT, {900, 200}, true);
    // One letter a frame: E for the flicker of a hit, M for the blinking, a dot for the plain
    // look.
    const auto looks = [&](int frames) {
        std::string seen;
        for (int i = 0; i < frames; ++i) {
            step();
            seen += boss.blendMode == BlendMode::Erase ? 'E' : boss.blendMode == BlendMode::Multiply ? 'M' : '.';
        }
        return seen;
    };
    boss.takesHit({});
    EXPECT_EQ(looks(24), "EEEE....................");
    // Leaves the boss 2 hit points, few enough to blink once the flicker is over.
    boss.takesHit({}, boss.hitPoints() - 2);
    EXPECT_EQ(looks(24), "EEEE.........MMMMM.....E");
}

TEST_F(EnemyTest, OnlyTheLastBossEndsTheStageAndAReusedOneIsPlainAgain) {
    Enemy& first = place("hold", 12, SILENT, {900, 200}, true);
    Enemy& second = place("hold", 12, SILENT, {900, 400}, true);
    first.setGroup(3);
    // The count is checked before each kill: it must still be 0 when the first boss has gone and
    // the second is left.
    for (Enemy* boss : {&first, &second}) {
        EXPECT_EQ(stage().completions, 0);
        boss->takesHit({}, 99);
        framesInPlay(*boss);
    }
    EXPECT_EQ(stage().completions, 1);

    // The pool hands out the first boss's object again, and the group, the boss mark, the hit
    // points and the fading of its former life must all be gone.
    EXPECT_EQ(&place("hold", 12, SILENT), &first);
    EXPECT_EQ(first.group(), 18);
    EXPECT_FALSE(first.isBoss());
    EXPECT_EQ(first.hitPoints(), 4);
    EXPECT_EQ(first.view.alpha, 1);
}

TEST_F(EnemyTest, ABossFiresBossShotsButNotAtADeadBee) {
    place("hold", 12, 106, {900, 200}, true);
    bee()._isDead = true;
    step(30);
    EXPECT_TRUE(pools()._enemyShotPool.empty());
    bee().setReady();
    ASSERT_TRUE(runUntil([&] { return !pools()._enemyShotPool.empty(); }));
    EXPECT_EQ(pools()._enemyShotPool[0]->_shotType, ShotType::destructibleBoss);
}

// Goes through three endings in turn: a kill brings the enemy back above the field, a kill during
// a retreat keeps it out until respawn(), and after totalDie() even respawn() does nothing. The
// two kills counted are the two falls; totalDie() adds none.
TEST_F(EnemyTest, ARandomMoverComesBackAtOnceUnlessTheFieldIsRetreating) {
    Enemy& enemy = place(RANDOM, 1, 0);
    enemy.takesHit({});
    runUntil([&] { return stage().kills == 1; });
    EXPECT_TRUE(enemy._inUse);
    EXPECT_EQ(enemy.y, -150);

    enemy.takesHit({});
    enemy.goAway();
    EXPECT_LT(framesInPlay(enemy), 1000);
    EXPECT_FALSE(enemy.isSensing());
    enemy.respawn();
    EXPECT_TRUE(enemy._inUse && enemy.isSensing());

    enemy.totalDie();
    enemy.respawn();
    EXPECT_FALSE(enemy._inUse);
    EXPECT_EQ(stage().kills, 2);
}

TEST_F(EnemyTest, APursuerWhoseBeeHasDiedIdlesAsFastOnEveryScreenAndAtEveryRate) {
    for (const auto& [speedRatio, reductionRatio] : {std::pair{1.0, 1.0}, {2.5, 1.0}, {1.0, 0.625}, {2.0, 1.5}}) {
        SCOPED_TRACE(testing::Message() << speedRatio << ", " << reductionRatio);
        // Both ratios are set before the stage is entered, so that the bee and the enemy are made
        // under them.
        GameVars::SPEED_RATIO = speedRatio;
        GameVars::REDUCTION_RATIO = reductionRatio;
        ASSERT_TRUE(enterStage(SIDE_STAGE));
        bee()._isDead = true;
        bee().setPosition(100, 0);  // It falls for longer than this takes.
        Enemy& pursuer = place("hold", 12, 500, {400 * reductionRatio, 100 * reductionRatio});
        step();
        const Point start = pursuer.position();
        // At ratios 2.0 and 1.5 this is 30 steps of 3 pixels each, 90 in all, which equals 60 *
        // 1.5.
        step(roundHalfUp(60 / speedRatio));  // A second: one design pixel a frame at 60 a second.
        const Point travelled = pursuer.position() - start;
        EXPECT_NEAR(CustomVector::getDistance(travelled.x, travelled.y), 60 * reductionRatio, 0.5);
    }
}

TEST_F(EnemyTest, APursuerReachesAndKillsTheBee) {
    // The bee starts out invincible, and a touch during that time would not kill it.
    outlastBlinking();
    place("hold", 12, 509);
    EXPECT_TRUE(runUntil([&] { return bee()._isDead; }));
    // No shot was fired, so it was the touch that killed.
    EXPECT_TRUE(pools()._enemyShotPool.empty());
}

TEST_F(EnemyTest, EveryShotHitsAThinStandingEnemyAtEveryRate) {
    // At 24 a second the bee's shot moves further in a frame than its box is long, so without a sweep a thin enemy
    // could stand in the gap between two frames. One enemy a row, each a few pixels further on, one shot at each.
    constexpr int ROWS = 15;
    for (const double ratio : {1.0, 2.0, 2.5}) {
        SCOPED_TRACE(testing::Message() << "at a speed ratio of " << ratio);
        GameVars::SPEED_RATIO = ratio;
        ASSERT_TRUE(enterStage(SIDE_STAGE));
        std::vector<Enemy*> enemies;
        for (int row = 0; row < ROWS; ++row) {
            // Turned sideways on a side stage: 20 px across the shot's way.
            enemies.push_back(&place("hold", 12, SILENT, {500.0 + 7 * row, 80.0 + 40 * row}));
        }
        step();
        for (const Enemy* enemy : enemies) pools().createNewBullet(300, truncate(enemy->y), 90, GameVars::perFrame(38));
        const double full = enemies[0]->hitPoints();
        step(roundHalfUp(40 / ratio));
        // Exactly one point less: the sweep may neither miss an enemy nor hit it twice.
        for (const Enemy* enemy : enemies) EXPECT_EQ(enemy->hitPoints(), full - 1) << "the enemy at x " << enemy->x;
    }
}

TEST_F(EnemyTest, AFastShotFromAboveKillsTheSideBeeAtEveryRate) {
    // The side bee is 10 px tall; at 24 a second this shot moves 25 px a frame.
    for (const double ratio : {1.0, 2.0, 2.5}) {
        // The ten starting heights divide one frame's 25 pixels into steps of 2.5, less than the
        // bee's height, so a shot that skipped over the bee would be found out.
        for (double start = 0; start < 25; start += 2.5) {
            SCOPED_TRACE(testing::Message() << "at a speed ratio of " << ratio << ", from " << start);
            GameVars::SPEED_RATIO = ratio;
            ASSERT_TRUE(enterStage(SIDE_STAGE));
            outlastBlinking();
            dropShot(ShotType::nonDestructible, {bee().x, bee().y - 200 - start}, {0, GameVars::perFrame(10)});
            step(roundHalfUp(40 / ratio));
            EXPECT_TRUE(bee()._isDead);
        }
    }
}

TEST_F(EnemyTest, TheHardestBossesFireAsOftenAtEveryRate) {
    // 0.4 a frame at 60, times 1.45 on MADNESS: 35 shots a second, more than one a frame at 24.
    constexpr int BOSSES = 6, FIERCE = 106;
    std::vector<int> shotsInASecond;
    double expected = 0;
    for (const double ratio : {1.0, 2.0, 2.5}) {
        GameVars::SPEED_RATIO = ratio;
        ASSERT_TRUE(enterStage(SIDE_STAGE));
        GameVars::setDifficulty(GameVars::LEVEL_RIDICULOUS);
        // 6 * 0.4 * 1.45 * 60 is about 209 shots. With at most one shot a frame from each boss, 24
        // frames would give 144, far outside the 8 percent allowed. The factor is read after the
        // difficulty is set, because it depends on it.
        expected = BOSSES * 0.4 * GameVars::PERC_SHOOT_MOD * 60;
        // Bosses hold their fire at a dead bee, so it has to outlive the second.
        GameVars::invinciblePlayer = true;
        outlastBlinking();
        for (int boss = 0; boss < BOSSES; ++boss) place("hold", 20, FIERCE, {1100, 100.0 + 100 * boss}, true);
        step(roundHalfUp(60 / ratio));
        shotsInASecond.push_back(static_cast<int>(std::ranges::count_if(
            pools()._enemyShotPool, [](const auto& shot) { return shot->_inUse && shot->x < 1100; })));
    }
    // The flag is static and would otherwise carry over into the tests that follow.
    GameVars::invinciblePlayer = false;
    for (const int shots : shotsInASecond) EXPECT_NEAR(shots, expected, expected * 0.08);
}

}  // namespace
}  // namespace zumlet
