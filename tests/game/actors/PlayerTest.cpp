/*
 * Drives the bee with keys, enemy shots and pickups on one stage and checks its position, its
 * shots, the score and the sounds played. The fixture opens the stage before each test; a test
 * then sets GameVars, places objects through the pools and moves the game on with step() in frames
 * or wait() in seconds. A setting that the bee takes in when it is built needs a new enterStage()
 * after the change.
 */
#include "game/actors/ActorTest.h"

#include "game/util/CustomVector.h"

namespace zumlet {
namespace {

class PlayerTest : public ActorTest {
protected:
    void SetUp() override { open(SIDE_STAGE); }
};

TEST_F(PlayerTest, KeysBuildUpSpeedLeftAndDownWinAndTheAreaHolds) {
    bee().setPosition(600, 300);
    for (const int code : {'A', 'D', 'W', 'S'}) host.pressKey(code);
    step(6);
    // A held key adds a fifth of the full 9 pixels a frame until all of it is reached. Six frames
    // give 9 * 4 = 36, so x ends at 564 and y at 336.
    const double travelled = 9 * (0.2 + 0.4 + 0.6 + 0.8 + 1 + 1);
    EXPECT_NEAR(bee().x, 600 - travelled, 1e-6);
    EXPECT_NEAR(bee().y, 300 + travelled, 1e-6);
    wait(3);
    EXPECT_EQ(bee().position(), (Point{GameVars::_gameArea.left(), GameVars::_gameArea.bottom()}));
}

TEST_F(PlayerTest, KeysBringTheBeeToFullSpeedInTheSameTimeAtEveryRate) {
    GameVars::SPEED_RATIO = 2.5;
    bee().setPosition(600, 300);
    host.pressKey('D');
    step();
    const double firstFrame = bee().x - 600;
    step();
    // At a ratio of 2.5 the gain of 0.2 a frame becomes 0.5: 11.25 pixels in the first frame, then
    // the full 22.5.
    EXPECT_NEAR(firstFrame, 9 * 2.5 * 0.5, 1e-6);
    EXPECT_NEAR(bee().x - 600 - firstFrame, 9 * 2.5, 1e-6);
}

TEST_F(PlayerTest, TheBeeTiltsAsFarOnEveryScreenAndAtEveryRate) {
    // Its box turns with it, so a steeper tilt would make it a taller target.
    for (const auto& [speedRatio, reductionRatio] : {std::pair{1.0, 1.0}, {2.5, 1.0}, {1.0, 0.625}, {2.0, 1.5}}) {
        SCOPED_TRACE(testing::Message() << speedRatio << ", " << reductionRatio);
        GameVars::SPEED_RATIO = speedRatio;
        GameVars::REDUCTION_RATIO = reductionRatio;
        bee().setPosition(300, 100 * reductionRatio);
        host.pressKey('S');
        step(roundHalfUp(30 / speedRatio));
        EXPECT_NEAR(bee().rotation, CustomVector::degreesToRadians(9), 1e-3);
        host.releaseKey('S');
        step(20);
    }
}

TEST_F(PlayerTest, AHeldButtonRepeatsOnlyWithAutoFire) {
    for (const auto& [autoFire, volleys] : {std::pair{false, 1U}, {true, 3U}}) {
        GameVars::autoFire = autoFire;
        bee().currentPowerUp = 3;
        host.pressKey('Z');
        step(21);  // The bee was built on NORMAL: a volley every ten frames.
        // Power 3 fires three shots a volley. With auto fire the volleys fall on frames 1, 11 and
        // 21 and make 9 shots; it would be 12 if the first round's shots still held places of
        // their own.
        EXPECT_EQ(pools()._playerShotPool.size(), 3 * volleys);
        host.releaseKey('Z');
        wait(1);
    }
}

TEST_F(PlayerTest, AHeldButtonFiresAsOftenAtEveryRate) {
    GameVars::autoFire = true;
    // The harder levels repeat every 9, 7 or 6 frames at 60 a second, which 30 and 24 do not divide.
    for (const int interval : {10, 9, 7, 6}) {
        for (const double ratio : {1.0, 2.0, 2.5}) {
            SCOPED_TRACE(testing::Message() << interval << " frames at a speed ratio of " << ratio);
            GameVars::SHOOT_SPEED_IN_FRAMES = interval;
            GameVars::SPEED_RATIO = ratio;
            ASSERT_TRUE(enterStage(SIDE_STAGE));
            const int before = host.sounds.count("playerShot");
            host.pressKey('Z');
            step(roundHalfUp(360 / ratio));  // Six seconds.
            host.releaseKey('Z');
            step(2);
            // An interval of 9 at a ratio of 2.5 is 3.6 frames. Rounded to 4, it would give 36
            // volleys in the 144 frames instead of 40, outside the tolerance.
            EXPECT_NEAR(host.sounds.count("playerShot") - before, 360.0 / interval, 1);
        }
    }
}

TEST_F(PlayerTest, AShotIsAbsorbedWhileBlinkingAndKillsAfterwards) {
    EnemyShot& shot = dropShot(ShotType::nonDestructible, bee().position());
    step();
    EXPECT_FALSE(shot._inUse);
    EXPECT_FALSE(bee()._isDead);

    outlastBlinking();
    dropShot(ShotType::nonDestructible, bee().position());
    step();
    EXPECT_TRUE(bee()._isDead);
    EXPECT_FALSE(bee().powerUp());
    wait(10);
    EXPECT_EQ(stage().falls, 1);
    EXPECT_EQ(score(), 0);
}

TEST_F(PlayerTest, ItsShotPassesHardShotsAndPollenAndDownsASoftShot) {
    EnemyShot& hard = dropShot(ShotType::nonDestructible, {400, 100});
    EnemyShot& soft = dropShot(ShotType::destructible, {800, 100});
    // The pollen and the hard shot lie between the bullet and the soft shot, so it must pass both
    // to score.
    pools().createNewEnergyItem(330, 100, 0, 0);
    pools().createNewBullet(300, 100, 90);
    wait(1);
    EXPECT_TRUE(hard._inUse);
    EXPECT_FALSE(soft._inUse);
    EXPECT_EQ(score(), 50);
}

TEST_F(PlayerTest, ASlowAimedShotStillFlies) {
    EnemyShot& shot = dropShot(ShotType::destructible, {900, bee().y}, {0.8, 0}, ShooterType::lockPlayer);
    step(10);
    // A speed of 0.8 comes out as one pixel a frame, so ten frames cover 10 pixels and not 8. The
    // shot goes left although the speed given is positive, because it is aimed at the bee.
    EXPECT_NEAR(shot.x, 890, 1e-6);
}

TEST_F(PlayerTest, PickupsPayOnceAndPowerStopsAtTwelve) {
    bee().currentPowerUp = 12;
    pools().createNewEnergyItem(bee().x, bee().y, 0, 0);
    pools().createNewPowerUpItem(bee().x, bee().y, Orientation::SCROLL_RIGHT);
    step(5);
    EXPECT_EQ(score(), 52 + 500);
    EXPECT_EQ(game().gameVars.currentPowerUp, 12);
}

TEST_F(PlayerTest, OnMadnessPollenIsShotDownByTheFifteenthHit) {
    GameVars::setDifficulty(GameVars::LEVEL_RIDICULOUS);
    game().addPoints(100);
    pools().createNewEnergyItem(900, 100, 0, 0);
    EnergyItem& pollen = *pools()._energyUpPool[0];
    int hits = 0;
    while (pollen._inUse && pollen.disableByHit()) ++hits;
    EXPECT_EQ(hits, 15);
    // The loss is ten points for the pollen as a whole; ten for each of the 15 hits would be 150.
    EXPECT_EQ(score(), 90);
}

}  // namespace
}  // namespace zumlet
