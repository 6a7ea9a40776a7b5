/*
 * Boots the whole game in a harness and checks the real stages against their data. One test looks
 * up what a stage shows and plays among the assets loaded for it, another draws its scenery alone
 * and searches the picture for gaps, and both run once for each number in STAGES. The last goes
 * through the campaign and compares the enemy kinds it meets with those that have hit points. All
 * start from `enter`, which boots afresh and returns the items of the level file.
 */
#include <gmock/gmock.h>

#include <set>

#include "game/actors/PoolingSystem.h"
#include "game/core/Assets.h"
#include "game/core/Gui.h"
#include "game/data/LevelFile.h"
#include "game/stage/BackgroundSystem.h"
#include "game/stage/EventSystem.h"
#include "game/stage/InGame.h"
#include "game/util/Arrays.h"
#include "harness/GameHarness.h"

namespace zumlet {
namespace {

using testing::IsEmpty;

constexpr int STAGES[] = {1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11,  12,  13,
                          14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 100, 101, 106};

/// Enters a stage straight from the title screen, so that only its own assets are loaded.
LevelItems enter(GameHarness& harness, int level) {
    harness.boot();
    harness.game().gameVars.gameStats.secretLevelEnabled = true;
    EXPECT_TRUE(harness.enterStage(level));
    return readLevelFile(harness.game().assets->loadBGData(level), level);
}

class StageContent : public testing::TestWithParam<int> {};

TEST_P(StageContent, ItsOwnAssetListHoldsAllThatItShowsAndPlays) {
    GameHarness harness;
    const LevelItems items = enter(harness, GetParam());
    const Assets& assets = *harness.game().assets;

    // A set, so that several pieces at one depth count as one plane.
    std::set<double> planes;
    for (const StageItemData& item : items.scenery) {
        planes.insert(item.depth);
        // cave_fill is accepted without a texture of that name.
        EXPECT_TRUE(item.asset == "cave_fill" || assets.getTexture(item.asset)) << item.asset;
    }
    EXPECT_GE(planes.size(), 5U);

    for (const EnemyEventData& enemy : items.enemies) {
        EXPECT_TRUE(harness.game().enemyPaths.find(enemy.path_type)) << enemy.path_type;
        for (const auto& [animation, frames] : {std::pair{"standby", 6U}, {"move", 6U}, {"attack", 4U}, {"die", 4U}}) {
            // For kind 1 this gives enemy1_move_; the underscore after the number keeps the frames
            // of kind 12 from being counted as well.
            const std::string prefix = fmt::format("enemy{}_{}_", enemy.visual_type, animation);
            EXPECT_GE(assets.getTextures(prefix).size(), frames) << prefix;
        }
    }

    for (const StageEvent& event : items.events) {
        using enum StageEvent::Type;
        const bool isSong = event.type == playSong || event.type == playSongOnce || event.type == nextSong;
        // Reads as an implication: an event that is not a song passes, and a song must be in the
        // list.
        EXPECT_TRUE(!isSong || Arrays::findValueIn(event.value, Assets::getSongs())) << event.value;
        EXPECT_TRUE(event.type != playFx || Arrays::findValueIn(event.value, Assets::getSoundEffects())) << event.value;
    }
    EXPECT_THAT(harness.errors, IsEmpty());
}

/// A stage's scenery with nothing else on it.
struct SceneryOnly : GameState {
    explicit SceneryOnly(int level) {
        auto& scenery = spawn<BackgroundSystem>(*this, level);
        // A bare container takes the place of the player's figure. It is a member, so it exists
        // before this body runs and the test can move it later. The events are given the same
        // scenery, so it has to be spawned first.
        scenery.setHero(hero);
        spawn<EventSystem>(level, scenery);
    }

    Container hero;
};

TEST_P(StageContent, ItsSceneryNeverOpensAHoleInEitherDetail) {
    constexpr Color HOLE = 0xFF00FE;
    constexpr int GLANCES = 40;
    constexpr double SECONDS_APART = 3.3;  // On MADNESS the glances span more than the longest stage and its boss.

    GameHarness harness({.capabilities = {.screen = {640, 360}}, .graphics = true});
    enter(harness, GetParam());
    Main& game = harness.game();
    game.GUI->_fsHolder.destroyFSHolder();
    // The interface would be drawn over the scenery and could hide a gap.
    game.GUI->visible = false;
    // Whatever the scenery leaves uncovered shows this colour, so the scenery itself must not
    // contain it.
    game.stage.color = HOLE;
    GameVars::setDifficulty(GameVars::LEVEL_RIDICULOUS);
    for (const bool highDetail : {true, false}) {
        GameVars::allowHD = highDetail;
        // A new state for each detail level starts the scenery again from the beginning of the
        // stage.
        game.setState(std::make_unique<SceneryOnly>(GetParam()));
        harness.step(2);
        for (int glance = 0; glance < GLANCES; ++glance) {
            // The hero jumps between the two edges of the play area, so that scenery which shifts
            // with it is seen at both extremes. The step before the draw lets it follow.
            harness.state<SceneryOnly>()->hero.x =
                glance % 2 ? GameVars::_gameArea.right() : GameVars::_gameArea.left();
            harness.step();
            game.draw();
            // The mask drops the top byte, as HOLE has just the three colour bytes.
            const auto isHole = [](std::uint32_t pixel) { return (pixel & 0xFFFFFF) == HOLE; };
            const auto bare = std::ranges::count_if(harness.host.screenshot().pixels, isHole);
            // Stops at the first gap, as a lasting one would otherwise be reported at up to 80
            // glances.
            ASSERT_EQ(bare, 0) << "after " << glance * SECONDS_APART << " s, high detail " << highDetail;
            harness.wait(SECONDS_APART);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Stage, StageContent, testing::ValuesIn(STAGES), testing::PrintToStringParamName());

TEST(Campaign, UsesEveryEnemyKind) {
    GameHarness harness;
    std::set<int> met;
    for (int level = 1; level <= StagesData::LAST_STAGE; ++level) {
        // Kinds come from two sources, the placed enemies of the level file and the stage's own
        // table, and count as met through either.
        for (const EnemyEventData& enemy : enter(harness, level).enemies) met.insert(enemy.visual_type);
        for (const int kind : StagesData::getLevelEnemyData(level).enemiesVisualID) met.insert(kind);
    }
    constexpr int LAST_KIND = 1023;
    for (int kind = 0; kind <= LAST_KIND; ++kind) {
        // Works both ways: a kind with hit points that no stage uses fails, and so does a kind in
        // use that has none.
        EXPECT_EQ(met.contains(kind), EnemyData::getEnemyBasicData(kind).HP > 0) << "kind " << kind;
    }
}

}  // namespace
}  // namespace zumlet
