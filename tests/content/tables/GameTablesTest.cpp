// The baker is built before the game and cannot use its tables, so it repeats a few facts of them. These tests fail
// when the two part ways.

#include <gtest/gtest.h>

#include <algorithm>

#include "bake/pictures/PictureJobs.h"
#include "bake/stages/Presets.h"
#include "bake/stages/Stage.h"
#include "game/core/AssetTable.h"
#include "game/data/EnemyData.h"
#include "game/data/GameVars.h"
#include "game/stage/BackgroundSystem.h"
#include "game/stage/EventSystem.h"
#include "game/stage/InGame.h"
#include "harness/GameHarness.h"

namespace zumlet {
namespace {

constexpr int HIGHEST_NUMBER = 2000;

// Numbers that are no enemy are compared too, so a kind that only the baker knows fails just as
// one it lacks. The game's side counts as an enemy when its width is above 0.
TEST(Baker, KnowsTheGamesEnemyKinds) {
    for (int kind = 0; kind < HIGHEST_NUMBER; ++kind) {
        EXPECT_EQ(bake::isEnemyKind(kind), EnemyData::getEnemyBasicData(kind).width > 0) << kind;
    }
}

TEST(Baker, KnowsTheGamesPresets) {
    constexpr int HARMLESS = 1;  // It needs no row: it is what every number without one gives.
    for (int number = 0; number < HIGHEST_NUMBER; ++number) {
        const AIData preset = AI::getAIPathData(number);
        EXPECT_EQ(bake::keepsPathTiming(number), preset.speed == AI::SPEED_PATH) << number;
        EXPECT_EQ(bake::isPursuer(number), preset.followPlayer) << number;
        // Numbers from AT_KIND_SPEED on are compared for path timing and pursuit, but not for
        // being a preset.
        if (number >= bake::AT_KIND_SPEED) continue;
        // The game's side counts as a preset if it moves or shoots; number 1 does not have to, and
        // is excepted by name.
        EXPECT_EQ(bake::isPreset(number), number == HARMLESS || preset.speed || preset.percShooting > 0) << number;
    }
}

TEST(Baker, ScrollsEachStageAsTheGameDoesOnNormal) {
    GameHarness harness;
    harness.boot();
    GameVars::setDifficulty(GameVars::LEVEL_NORMAL);
    for (int stage = 1; stage < HIGHEST_NUMBER; ++stage) {
        if (!StagesData::isPlayable(stage)) continue;
        const bake::Scroll& scroll = bake::Scroll::ofStage(stage);
        const Orientation way = StagesData::getBackgroundOrientationFromLevel(stage);
        // The game's step is signed and per frame, while the baker keeps a direction and a speed
        // per second. Multiplying by the frame rate brings both to the same unit, and the sign is
        // compared along with the size.
        const double step = EventSystem::getScrollerSpeed(way) * GameVars::PLAYER_BG_DEPTH;
        EXPECT_EQ(scroll.isVertical, way != Orientation::SCROLL_RIGHT) << stage;
        EXPECT_NEAR(scroll.direction * scroll.speed, step * bake::FRAMES_PER_SECOND, 1e-9) << stage;
    }
}

TEST(Baker, PutsAPropWhereTheGameShowsItAtItsTime) {
    constexpr int MEADOW = 3, DIVE = 8, CLIMB = 4;
    for (const int number : {MEADOW, DIVE, CLIMB}) {
        bake::Source source;
        if (number != CLIMB) source.add("timeline:\n  - 30 endStage\n", "end.yaml");
        source.add("scenery:\n  - prop zumlet_angry depth=12 at=15 x=500 y=300\n", "level.yaml");
        // The prop's picture size is given by hand, so the stage is built without reading any
        // picture.
        const bake::Stage stage(number, source, {{"zumlet_angry", {100, 100}}});

        GameHarness harness;
        // The freshly baked items take the place of the level's file before the game boots, so the
        // game plays what the baker has just made.
        harness.host.putAsset(fmt::format("assets/data/level{}.json", number), nlohmann::json(stage.items).dump());
        harness.boot();
        ASSERT_TRUE(harness.enterStage(number));
        // The wait equals the prop's at=15, the moment for which its x and y are given.
        harness.wait(15);

        const auto& layers = harness.state<InGame>()->bg->layers;
        // The prop is the sole scenery, so a single layer proves that layers[0] is the prop.
        ASSERT_EQ(layers.size(), 1U) << number;
        constexpr double TWO_FRAMES = 5;
        EXPECT_NEAR(layers[0]->x, 500, TWO_FRAMES) << number;
        EXPECT_NEAR(layers[0]->y, 300, TWO_FRAMES) << number;
    }
}

TEST(Baker, CompressesJustTheAtlasesThatTheGameLoadsCompressed) {
    const auto jobs = bake::pictureJobs(ZUMLET_CONTENT_DIR);
    // With no jobs the loop below would pass without having compared anything.
    ASSERT_FALSE(jobs.empty());
    for (const bake::Job& job : jobs) {
        const AssetKind kind = AssetTable::filterThisAssetExtension(job.source.stem().string());
        const bool isCompressed =
            std::ranges::any_of(job.outputs, [](const auto& output) { return output.extension() == ".atf"; });
        // The comparison runs both ways: a compressed picture that the game expects plain fails,
        // and so does the reverse.
        EXPECT_EQ(isCompressed, kind.isAtlas && !kind.needPremultipliedAlpha) << job.source;
    }
}

}  // namespace
}  // namespace zumlet
