/*
 * Looks up enemy records by kind and preset and checks how screen scale, frame rate and difficulty
 * act on them. `EnemyData::getData` takes those three from the statics of `GameVars`, not from
 * parameters, so the fixture sets them before a lookup. The numbers separate what scales, such as
 * speed and size, from what must not, such as score.
 */
#include "game/data/EnemyData.h"

#include <gtest/gtest.h>

#include "engine/runtime/Host.h"
#include "game/data/GameVars.h"

namespace zumlet {
namespace {

class EnemyDataTest : public testing::Test {
protected:
    // The areas, the difficulty and the speed ratio have to be in place before `getData`, which
    // works its results out from them. The reduction ratio is not touched here, so a test can set
    // it beforehand.
    static EnemyRecord lookUp(int kind, int preset, int difficulty = 1, double speedRatio = 1,
                              PathChoice path = PathChoice::continuePath()) {
        GameVars::initAreas();
        GameVars::setDifficulty(difficulty);
        GameVars::SPEED_RATIO = speedRatio;
        return EnemyData::getData(path, kind, preset);
    }

    // Constructing `GameVars` sets the static screen values anew, so a `REDUCTION_RATIO` changed
    // by one test does not carry over into the next.
    GameVars vars{Capabilities{}};
};

TEST_F(EnemyDataTest, HitPointsSpeedAndScore) {
    // Speeds are per frame and grow with the ratio: preset 6 gives 4 at ratio 1 and 4 * 2.5 = 10
    // at 2.5, while its score stays 80. Preset 1006 gives the same values as 6. Kind 777 ends up
    // with 1 hit point, no speed and no score.
    const struct {
        int kind, preset, difficulty;
        double speedRatio;
        int HP;
        double speed;
        int score;
    } cases[] = {
        {1, 1, -1, 1, 1, 12, 48},   {12, 16, 1, 2, 4, 10, 80},     {12, 6, 1, 1, 4, 4, 80},
        {12, 6, 1, 2.5, 4, 10, 80}, {12, 1006, 1, 2.5, 4, 10, 80}, {60, 46, 1, 1, 2, 12, 40},
        {12, 201, 1, 1, 4, 0, 80},  {12, 1000, 1, 1, 4, 4, 80},    {777, 1, 1, 1, 1, 0, 0},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(testing::Message() << "kind " << row.kind << ", preset " << row.preset);
        const EnemyRecord record = lookUp(row.kind, row.preset, row.difficulty, row.speedRatio);
        EXPECT_EQ(record.HP, row.HP);
        EXPECT_DOUBLE_EQ(record.speed, row.speed);
        EXPECT_EQ(record.score, row.score);
    }
}

TEST_F(EnemyDataTest, DifficultyAndTheCapActOnTheFirstShotSpeedAlone) {
    // The cap is a design speed: at 30 frames a second the fastest shot covers twice as much each frame.
    EXPECT_EQ(lookUp(12, 24, 1).shootSpeed.x, 8);
    // 8 a frame at ratio 1 becomes 8 * 2 = 16; the ratio is applied after the cap, or the result
    // would be held at 8.
    EXPECT_EQ(lookUp(12, 24, 1, 2).shootSpeed.x, 16);
    EXPECT_DOUBLE_EQ(lookUp(12, 24, -1).shootSpeed.x, 5.2);
    EXPECT_EQ(lookUp(12, 2, 1, 2).shootSpeed.x, -16);
    EXPECT_EQ(lookUp(1, 1, -1, 2, PathChoice::random()).shootSpeed.y, 14);
    EXPECT_DOUBLE_EQ(lookUp(12, 16, 0).shootMod.maxY, 110);
    EXPECT_DOUBLE_EQ(lookUp(12, 16, 0, 2).percShooting, 0.01 * 0.6);  // Still a chance a frame at 60: rolled per frame.
    EXPECT_EQ(lookUp(12, 209).percShooting, 0);
}

TEST_F(EnemyDataTest, OnASmallerScreenSizesAndSpeedsShrinkAndScoresStay) {
    GameVars::REDUCTION_RATIO = 0.5;
    const EnemyRecord ownSpeed = lookUp(12, 16);
    // Preset 16 moves 5 a frame at full scale, so 5 * 0.5 = 2.5. The score is still 80, so it must
    // not be worked out from the shrunken speed.
    EXPECT_DOUBLE_EQ(ownSpeed.speed, 2.5);
    EXPECT_EQ(ownSpeed.score, 80);
    EXPECT_DOUBLE_EQ(ownSpeed.width, 17.5);
    EXPECT_EQ(lookUp(12, 6).score, 80);
    EXPECT_EQ(lookUp(12, 1006).score, 80);
    EXPECT_EQ(lookUp(12, 24, 1).shootSpeed.x, 4);

    EXPECT_DOUBLE_EQ(lookUp(12, 16, 0).shootMod.maxY, 110);  // A miss is drawn in design pixels, then scaled.
    // Only a mover that shoots has its ceiling brought down to the screen.
    EXPECT_DOUBLE_EQ(lookUp(1, 0, 1, 1, PathChoice::random()).shotMaxY, 720);
    EXPECT_DOUBLE_EQ(lookUp(1, 1, 1, 1, PathChoice::random()).shotMaxY, 125);
}

TEST_F(EnemyDataTest, APursuerDoesNotTurnUnlessItsKindLooksSideways) {
    EXPECT_EQ(lookUp(12, 502).rotationMode, RotationMode::lock);
    EXPECT_EQ(lookUp(15, 502).rotationMode, RotationMode::lookHorizontal);
    EXPECT_FALSE(lookUp(12, 1502).hasPath);
}

TEST_F(EnemyDataTest, AMiniBossKeepsToItsBandAndDiesForGood) {
    const EnemyRecord miniBoss = lookUp(31, 32, 1, 1, PathChoice::random());
    // The lower limit of the band is cut to a whole number, so the expected value needs the same
    // `truncate`.
    EXPECT_EQ(miniBoss.area.maxY, truncate(1.5 * GameVars::UFO_POSITION_Y));
    EXPECT_TRUE(miniBoss.moveAfterHit);
    EXPECT_FALSE(miniBoss.respawnOnDie);
    EXPECT_TRUE(lookUp(1, 2, 1, 1, PathChoice::random()).respawnOnDie);
}

}  // namespace
}  // namespace zumlet
