/*
 * Checks how the items of a stage script are released as the stage scrolls, and what each does to
 * enemies, music, camera, assets, cave mask and obstacles. open loads a script built from event,
 * enemy and item and plays its first frame; stepping or waiting then brings later items into
 * reach. Positions made with after are in seconds at normal speed, so a speed event changes when
 * they fall due. Items due in the same frame are handled from the last to the first.
 */
#include "StageTest.h"
#include "game/core/Assets.h"
#include "game/core/MusicPlayer.h"
#include "game/stage/CaveMask.h"

namespace zumlet {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

using EventSystemTest = StageTest;

TEST_F(EventSystemTest, TheFirstFrameReleasesWhatLiesInItsWindowTheLaterItemFirst) {
    // The window includes -50 and excludes 1344, so types 2 and 3 come at once, type 4 with the
    // next step and type 1 not at all. Both songs are due together; tune8 is handled first, and
    // tune7 replaces it.
    open(MEADOW, {enemy(-51, "ram", 1), enemy(-50, "ram", 2), enemy(1343.9, "ram", 3), enemy(1344, "ram", 4),
                  event(0, "playSong", "tune7"), event(0, "playSong", "tune8")});
    const auto& enemies = pools()._enemyPool;
    ASSERT_EQ(enemies.size(), 2U);
    EXPECT_EQ(enemies[0]->_visual_type, 3);
    // The place of entry does not depend on the item's own x: 1343.9 still enters at 1292, with 50
    // and 10 added.
    EXPECT_EQ(enemies[0]->position(), (Point{1292 + 50, 360 + 10}));
    EXPECT_EQ(game().musicPlayer->currentSong(), "tune7");
    step();
    EXPECT_EQ(enemies.size(), 3U);
}

/// On a computer's 1280x720 and on a small phone.
class LevelStartTest : public StageTest, public testing::WithParamInterface<PixelSize> {
protected:
    // The host's options must be passed to the base class, so the screen is chosen here and not in
    // the test body.
    LevelStartTest()
        : StageTest(GetParam().width == 1280 ? TestHostOptions{}
                                             : TestHostOptions{.capabilities = TestHost::phone(GetParam(), 220)}) {}
};

TEST_P(LevelStartTest, TheFirstFrameReleasesTheSameItemsOnEveryScreen) {
    open(MEADOW, {enemy(-52, "ram", 1), enemy(-50, "ram", 2), enemy(1343, "ram", 3), enemy(1345, "ram", 4)});
    std::vector<int> released;
    for (const auto& enemy : pools()._enemyPool) released.push_back(enemy->_visual_type);
    EXPECT_THAT(released, testing::UnorderedElementsAre(2, 3));
}

INSTANTIATE_TEST_SUITE_P(EventSystem, LevelStartTest, testing::Values(PixelSize{1280, 720}, PixelSize{800, 480}));

TEST_F(EventSystemTest, OnADiveEnemiesEnterFromBelow) {
    open(DIVE, {enemy(400, "ram", 2)});
    // On a dive the item's x is kept and the height is fixed, the reverse of a stage that scrolls
    // sideways.
    EXPECT_EQ(pools()._enemyPool.at(0)->position(), (Point{400 + 50, 727 + 10}));
}

TEST_F(EventSystemTest, SpeedScalesTheScriptAndZeroIsFinal) {
    // At 200 percent, four seconds of script pass in two, so the stop falls between the checks at
    // 1.9 and 2.1 seconds. The end lies just beyond the stop and must stay out of reach, even
    // after the bee is lost.
    open(MEADOW, {event(0, "speed", "200"), event(after(4), "speed", "0"), event(after(4.1), "endStage")});
    wait(1.9);
    EXPECT_EQ(stage().scrollerSpeed(), 200);
    wait(0.2);
    EXPECT_EQ(GameVars::CURRENT_SCROLL_SPEED, 0);
    killBee();
    wait(10);
    EXPECT_FALSE(stage().isCompleted());
}

TEST_F(EventSystemTest, EventsReachTheCameraTheSignsAndTheAssets) {
    open(HIVE, {event(0, "shakeCamera", "8"), event(0, "displayExclamationBaloonAt", "640x100"),
                event(0, "loadAtlas", "IMAGE_H_BOSS_50"), event(0, "unloadTexture", "IMAGE_CAVE1_BG")});
    EXPECT_NE(stage().cameraPosition(), Point{});
    EXPECT_EQ(pools()._warningPool.at(0)->position(), (Point{640, 100}));
    // The shake is over within 41 frames and puts the camera back exactly at its origin.
    step(41);
    EXPECT_EQ(stage().cameraPosition(), Point{});
    EXPECT_TRUE(game().assets->assetsManager.getTextureAtlas("boss50"));
    EXPECT_FALSE(game().assets->assetsManager.getTexture("caveBG1"));
    EXPECT_THAT(errors, IsEmpty());
}

TEST_F(EventSystemTest, TheCaveMaskFollowsTheBeeAndAShowCancelsAHide) {
    // The hide begins at 4 seconds and the show at 4.5, so the show arrives while the mask is on
    // its way out. It must bring back the full scale of 4 x 1.5 = 6 and full opacity.
    open(HIVE, {event(0, "createMaskCave"), event(after(2), "setMaskCaveSize", "1"), event(after(4), "hideMaskCave"),
                event(after(4.5), "createMaskCave")});
    const CaveMask& mask = *stage().caveMask();
    wait(1.5);
    EXPECT_EQ(mask.scaleX, 4 * 1.5);
    wait(2);
    EXPECT_EQ(mask.scaleX, CaveMask::MIN_SCALE);
    wait(3);
    // Moves the bee, so that equal positions show the mask following it and not just resting at
    // the same spot.
    host.pressKey('D');
    wait(0.5);
    EXPECT_EQ(std::tuple(mask.scaleX, mask.alpha, mask.position()), std::tuple(6.0, 1.0, bee().position()));
}

TEST_F(EventSystemTest, ABadItemGetsOneLineAndTheStageGoesOn) {
    const std::pair<Json, std::string> cases[] = {
        {enemy(0, "nowhere", 2), "nowhere"},
        {event(0, "hideMaskCave"), "cave mask"},
        {event(0, "releaseParticle", "0,1,5,5"), "emitter"},
        {event(0, "loadAtlas", "../../secret"), "constant"},
        {item("background", {{"d", 1}, {"isAD", 1}, {"asset", "gui_pause"}, {"sT", "FA"}, {"w", 9e6}, {"h", 9e6}}),
         "fill"},
    };
    for (const auto& [bad, reason] : cases) {
        errors.clear();
        // The bad item stands second, which the message counts as item 1 from zero. It is handled
        // before the later endStage, so leaving the stage shows that the script went on.
        open(MEADOW, {event(after(1), "endStage"), bad});
        EXPECT_TRUE(runOutOfStage());
        EXPECT_THAT(errors, ElementsAre(AllOf(HasSubstr("level3.json, item 1"), HasSubstr(reason))));
    }
}

TEST_F(EventSystemTest, AnObstacleStopsShotsKillsTheBeeAndIsDropped) {
    // The collision item gives place and turn, and the references item with the same asset gives
    // the size. Turned by 90 degrees, the 200 x 20 rock stands 200 high across the bee's path.
    open(MEADOW, {item("collision", {{"d", 17}, {"x", 1300}, {"y", 360}, {"asset", "rock"}, {"rot", 90}}),
                  item("references", {{"asset", "rock"}, {"w", 200}, {"h", 20}})});
    const ObstacleLayer& rock = *stage().bg->obstacles.at(0);
    EXPECT_NEAR(rock.sensorBounds().height, 200, 1);
    // Fire stays down, so shots keep striking the rock as it comes nearer. It kills when its
    // centre is about 45 ahead of the bee.
    host.pressKey(SHOOT);
    ASSERT_TRUE(runUntil([this] { return bee()._isDead; }));
    EXPECT_NEAR(rock.x, bee().x + 45, 5);
    EXPECT_GT(host.sounds.count("spark"), 10);
    EXPECT_EQ(host.sounds.count("boom"), 1);
    EXPECT_TRUE(runUntil([this] { return stage().bg->obstacles.empty(); }));
}

TEST_F(EventSystemTest, AnObstacleIsTurnedAsFarAsItsItemSays) {
    const struct {
        int rot;
        // The expected box is the one around the turned rock: at 30 degrees its width is 200 x
        // 0.866 + 20 x 0.5 = 183.2 and its height 200 x 0.5 + 20 x 0.866 = 117.3.
        double width, height;
    } CASES[] = {{0, 200, 20}, {90, 20, 200}, {30, 183.2, 117.3}, {-45, 155.6, 155.6}};
    const auto heightOf = [](std::size_t i) { return 120.0 + 160.0 * static_cast<double>(i); };
    std::vector<Json> items;
    for (std::size_t i = 0; i < std::size(CASES); ++i) {
        items.push_back(
            item("collision", {{"d", 17}, {"x", 1300}, {"y", heightOf(i)}, {"asset", "rock"}, {"rot", CASES[i].rot}}));
    }
    items.push_back(item("references", {{"asset", "rock"}, {"w", 200}, {"h", 20}}));
    open(MEADOW, items);
    ASSERT_EQ(stage().bg->obstacles.size(), std::size(CASES));
    for (std::size_t i = 0; i < std::size(CASES); ++i) {
        SCOPED_TRACE(testing::Message() << "turned by " << CASES[i].rot);
        const auto& all = stage().bg->obstacles;
        // Obstacles are found by their y, which differs for each case, because their order in the
        // list need not be that of the items.
        const auto box = std::ranges::find_if(all, [&](const auto& obstacle) { return obstacle->y == heightOf(i); });
        ASSERT_NE(box, all.end());
        EXPECT_NEAR((*box)->sensorBounds().width, CASES[i].width, 0.5);
        EXPECT_NEAR((*box)->sensorBounds().height, CASES[i].height, 0.5);
    }
}

}  // namespace
}  // namespace zumlet
