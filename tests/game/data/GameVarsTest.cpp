/*
 * Checks the static tuning values that the game reads everywhere: screen fit, unit conversion,
 * settings, saved games and the order of stages. Constructing a `GameVars` resets and derives
 * these statics, which is why tests build one even where the object itself is hardly used. The
 * statics stay as they are after the object is gone, so the order of construction and assignment
 * matters within each test. Settings and saved games are comma-separated text, and both are
 * checked when read.
 */
#include "game/data/GameVars.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/runtime/Runtime.h"
#include "engine/testhost/TestHost.h"
#include "game/data/Language.h"
#include "game/data/StagesData.h"

namespace zumlet {
namespace {

using V = GameVars;

// What a new game writes when nothing was loaded. The fields go by position, so empty ones keep
// their commas, and the line ends with a comma.
constexpr std::string_view DEFAULT_SETTINGS = "1,2,0.11,0.25,5000,Nelvo 2013,1,0,1,1,1,0,0,,1,0,0,";

TEST(Screen, IsCroppedToWideAndNeverScaledUp) {
    // The picture is cut to 16:9. 2400x1080 loses 2400 - 1920 = 480 columns. 854x400 allows 711.1,
    // so 711 are drawn and 142 go; the ratio is 711 / 1280 = 0.55546875 and the play height 720
    // times that, 399.9375. 480x800 is turned to 800x480 first, where 16:9 needs 450 rows and 30
    // are left over. Larger devices stay at ratio 1.
    const struct {
        PixelSize device;
        CropType crop;
        int cropPixels;
        PixelSize drawn;
        double ratio, playHeight;
        bool letterboxed;
    } cases[] = {{{2400, 1080}, CropType::H, 480, {1280, 720}, 1, 720, true},
                 {{1280, 800}, CropType::V, 80, {1280, 720}, 1, 720, true},
                 {{1280, 720}, CropType::No, 0, {1280, 720}, 1, 720, true},
                 {{960, 540}, CropType::No, 0, {960, 540}, 0.75, 540, false},
                 {{854, 400}, CropType::H, 142, {711, 400}, 0.55546875, 399.9375, false},
                 {{480, 800}, CropType::V, 30, {800, 480}, 0.625, 450, false}};
    for (const auto& screen : cases) {
        SCOPED_TRACE(screen.device.width);
        const GameVars vars(TestHost::phone(screen.device));
        EXPECT_EQ(V::cropType, screen.crop);
        EXPECT_EQ(V::cropPixels, screen.cropPixels);
        EXPECT_EQ((PixelSize{V::SCREEN_X, V::SCREEN_Y}), screen.drawn);
        EXPECT_EQ(V::REDUCTION_RATIO, screen.ratio);
        EXPECT_EQ(V::SCREEN_Y_KEEP_RATIO, screen.playHeight);
        EXPECT_EQ(V::usedCustomScreenSize, screen.letterboxed);
    }
    // Reads the statics that the last case left behind, 800 wide with a play height of 450: 800 -
    // 36 = 764 and 450 - 36 = 414.
    EXPECT_EQ(V::VIEW_PORT_RECT, (Rect{9, 9, 764, 414}));
    EXPECT_EQ(V::SCREEN_FRAME, 25);
}

TEST(Tuning, ScrollingCarriesScaleFrameRateAndDifficulty) {
    TestHost host;
    // Not passed to `GameVars`, yet needed: `updateFPS` changes the rate of this runtime, as the
    // check for 24 shows.
    const Runtime runtime(host);
    const GameVars vars(TestHost::phone({960, 540}));
    V::updateFPS(V::LOW_FPS);
    V::setDifficulty(V::LEVEL_NORMAL);
    EXPECT_EQ(runtime.frameRate(), 24);
    // The factors are the design speed 0.13, the scale 960 / 1280 = 0.75, the ratio 60 / 24 = 2.5
    // and 0.9 for the normal difficulty, about 0.219 in all.
    EXPECT_DOUBLE_EQ(V::SCROLLER_SPEED_X, 0.13 * 0.75 * 2.5 * 0.9);
    // A difficulty above the range is brought down to the highest level instead of being refused.
    V::setDifficulty(7);
    EXPECT_EQ(V::DIFFICULTY_LEVEL, V::LEVEL_CONTEST);
}

TEST(Units, EachKindOfDesignValueIsConvertedByItsOwnRule) {
    TestHost host;
    const Runtime runtime(host);
    const GameVars vars(TestHost::phone({800, 480}));
    // The scale is 800 / 1280 = 0.625. At 30 frames a second a speed doubles, an acceleration
    // takes the ratio squared and a duration in frames halves. Chances and factors compound: two
    // rolls at 0.005 make 1 - 0.995 * 0.995 = 0.009975, not 0.01. Dividing by 40 leaves 0.975 of
    // the gap each frame, so two such frames in one need a divisor of about 20.25.
    const struct {
        int fps;
        double speed, acceleration, frames, step, chance, factor, divisor;
    } cases[] = {
        {60, 10 * 0.625, 10 * 0.625, 30, 0.012, 0.005, 1.02, 40},
        {30, 10 * 0.625 * 2, 10 * 0.625 * 4, 15, 0.024, 1 - 0.995 * 0.995, 1.02 * 1.02, 1 / (1 - 0.975 * 0.975)},
        {24, 10 * 0.625 * 2.5, 10 * 0.625 * 6.25, 12, 0.03, 1 - std::pow(0.995, 2.5), std::pow(1.02, 2.5),
         1 / (1 - std::pow(0.975, 2.5))},
    };
    for (const auto& rate : cases) {
        SCOPED_TRACE(rate.fps);
        // The conversions below read this static, so it has to be set before any of them is
        // called.
        V::SPEED_RATIO = V::getSpeedRatio(rate.fps);
        EXPECT_DOUBLE_EQ(V::scaled(10), 6.25);
        EXPECT_DOUBLE_EQ(V::perFrame(10), rate.speed);
        EXPECT_DOUBLE_EQ(V::perFrameSquared(10), rate.acceleration);
        EXPECT_DOUBLE_EQ(V::runningFrames(30), rate.frames);
        EXPECT_DOUBLE_EQ(V::stepEachFrame(0.012), rate.step);
        EXPECT_DOUBLE_EQ(V::chanceEachFrame(0.005), rate.chance);
        EXPECT_DOUBLE_EQ(V::factorEachFrame(1.02), rate.factor);
        EXPECT_DOUBLE_EQ(V::divisorEachFrame(40), rate.divisor);
        // What is sure stays sure, and what never happens never does.
        EXPECT_EQ(V::chanceEachFrame(1), 1);
        EXPECT_EQ(V::chanceEachFrame(0), 0);
    }
    // The bee's position is a distance like the scenery's shift, which takes neither ratio.
    EXPECT_EQ(V::BG_MOVES_WITH_HERO_SPEED_X, 0.02);
}

TEST(Settings, RoundTripAndDoNotLeakIntoTheNextGame) {
    constexpr std::string_view stored = "0,3.442042453253591,0.5,0,91000,Ann,12,-1,0,0,0,2,77,1:12;44:3;,19,1,1,L2~R2";
    {
        // The inner scope ends the first game before the next is built, so the defaults expected
        // afterwards can only come from the new construction.
        const GameVars vars{Capabilities{}};
        V::useLoadedData(stored);
        EXPECT_EQ(V::prepareDataToSave(), stored);
        // The kills are stored as pairs of kind and number: "1:12;44:3;" adds up to 12 + 3 = 15.
        EXPECT_EQ(vars.gameStats.getTotalKillsInt(), 15);
    }
    const GameVars next{Capabilities{}};
    EXPECT_EQ(V::prepareDataToSave(), DEFAULT_SETTINGS);
}

TEST(Settings, UnfitValuesKeepTheirDefaults) {
    // Text with too few fields is refused as a whole; otherwise an unfit field falls back without
    // harming its neighbours. The list of kills is sifted entry by entry: of the six in the last
    // case only 2:5 stays, and 6:6, which no semicolon closes, goes too.
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"rubbish", DEFAULT_SETTINGS},
        {"1,2", DEFAULT_SETTINGS},
        {"x,nan,7,-1,1e99,Nelvo 2013,-4,9,,,,3,?,,19,1,,", DEFAULT_SETTINGS},
        {"1,2,0.11,0.25,5000,Nelvo 2013,1,0,1,1,1,0,0,999:1;-1:1;2:5;3;4:x;6:6,99,1,0,",
         "1,2,0.11,0.25,5000,Nelvo 2013,1,0,1,1,1,0,0,2:5;,1,1,0,"}};
    for (const auto& [stored, expected] : cases) {
        const GameVars vars{Capabilities{}};
        V::useLoadedData(stored);
        EXPECT_EQ(V::prepareDataToSave(), expected) << stored;
    }
}

TEST(SavedGames, PassTheStageFilterAndAreCheckedWhenRead) {
    GameVars vars{Capabilities{}};
    EXPECT_EQ(V::prepareGameStateToSave(true), "0,0,10,1,0,1");
    vars.score = 120;
    vars.currentLevel = 16;
    // Stage 16 is written as 19, because the stage filter does not admit it on this difficulty
    // without the secret flag.
    EXPECT_EQ(V::prepareGameStateToSave(false), "120,19,3,1,0,1");
    vars.currentLevel = V::END_GAME_LEVEL;
    V::cheatsMenu = true;
    // A finished game is not stored as it stands: the 120 points and the end level give way to
    // score 0 and stage 1.
    EXPECT_EQ(V::prepareGameStateToSave(false), "0,1,3,1,1,1");

    EXPECT_EQ(V::processGameStateData("120,3,5,2,0,1"), (SavedGame{120, 3, 5, 2, 0, 1}));
    // Numbers that are merely too high are lowered, 40 to 12 and 7 to 6, whereas an unknown stage,
    // a non-number or a missing field in the list below refuses the whole game.
    EXPECT_EQ(V::processGameStateData("120,3,5,40,7,1"), (SavedGame{120, 3, 5, 12, 6, 1}));
    for (const char* text : {"", "0,0,7,1,0,1", "1,24,7,1,0,1", "1,57,7,1,0,1", "1,3,x,1,0,1", "1,3,7"}) {
        EXPECT_FALSE(V::processGameStateData(text)) << text;
    }
}

TEST(Stages, FollowTheDifficultyAndTheSecretFlag) {
    // On difficulty -1 stage 9 leads straight to 24. On 0, stage 14 skips to 19 unless the secrets
    // are enabled, and then 15 follows. The last column is the stage that a request for `stage`
    // ends up at, so 16 becomes 19 there.
    const struct {
        int difficulty;
        bool secrets;
        int stage, next, filtered;
    } cases[] = {{-1, false, 9, 24, 9},  {0, false, 9, 10, 9},   {0, false, 14, 19, 14},  {0, true, 14, 15, 14},
                 {0, false, 16, 19, 19}, {-1, true, 12, 24, 10}, {-1, false, 12, 24, 12}, {4, true, 23, 24, 23}};
    GameVars vars{Capabilities{}};
    for (const auto& road : cases) {
        V::DIFFICULTY_LEVEL = road.difficulty;
        vars.gameStats.secretLevelEnabled = road.secrets;
        EXPECT_EQ(StagesData::getNextLevel(road.stage), road.next) << road.stage;
        EXPECT_EQ(StagesData::filterLevel(road.stage), (FilteredLevel{road.filtered, false})) << road.stage;
    }
}

TEST(Stages, HaveTitlesInBothLanguagesAndABossWhenVertical) {
    for (int stage = 1; stage <= StagesData::LAST_STAGE; ++stage) {
        // The check works both ways: a vertical stage without a boss fails, and so does a
        // horizontal one that has one.
        const bool vertical = StagesData::getOrientationFromLevel(stage) == Orientation::SCROLL_UP;
        EXPECT_EQ(StagesData::getLevelEnemyData(stage).topBossID > 0, vertical) << stage;
        EXPECT_NE(Language("es").stageTitle(stage), Language("en").stageTitle(stage)) << stage;
    }
    EXPECT_EQ(Language(Language::codeOf("es-MX")).LEVEL_EASY, "NOVATO");
    // The code is case-sensitive: "es-MX" is cut to its language and gives Spanish, but "ES" is
    // not recognised and gives English.
    EXPECT_EQ(Language(Language::codeOf("ES")).LEVEL_EASY, "BEGINNER");
}

}  // namespace
}  // namespace zumlet
