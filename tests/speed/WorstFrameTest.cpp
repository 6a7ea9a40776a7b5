/*
 * Checks what a heavy frame costs, in memory and in draw calls. The first test runs a scene until
 * its scenery stops growing, then compares the allocation count before and after a long stretch of
 * frames. The second draws a scene once and bounds the renderer's draw calls. Both also require
 * that plenty happened, so that an idle scene cannot pass.
 */
#include "frame/WorstFrame.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/gfx/Renderer.h"
#include "frame/Allocations.h"
#include "game/stage/BackgroundSystem.h"
#include "game/stage/InGame.h"

namespace zumlet {
namespace {

// The meadow's scenery grows until about a minute into the stage; from then on, every piece that enters takes the place
// of one that has left.
constexpr int FRAMES_UNTIL_THE_SCENERY_PEAKS = 2800;
constexpr int FRAMES_COUNTED = 2000;

TEST(WorstFrameTest, KillingScoringSoundsAndSceneryAllocateNothing) {
    WorstFrame scene;
    const auto run = [&scene] {
        scene.refill();
        scene.runLogic();
        scene.buildBatches();
    };
    for (int frame = 0; frame < FRAMES_UNTIL_THE_SCENERY_PEAKS; ++frame) run();
    const auto& scenery = scene.harness.state<InGame>()->bg->layers;
    int framesScoring = 0;
    int soundsPlayed = 0;
    int piecesEntered = 0;
    // The count starts only after the warm-up, so growth during those 2800 frames is not held
    // against the game.
    const std::size_t before = allocationCount();
    // A counter stuck at zero would make the difference below zero too.
    ASSERT_GT(before, 0);
    for (int frame = 0; frame < FRAMES_COUNTED; ++frame) {
        const int score = scene.harness.game().gameVars.score;
        const BackgroundLayer* const newest = scenery.back().get();
        run();
        framesScoring += scene.harness.game().gameVars.score > score;
        soundsPlayed += static_cast<int>(scene.harness.host.sounds.played.size());
        piecesEntered += scenery.back().get() != newest;
    }
    EXPECT_EQ(allocationCount() - before, 0);
    EXPECT_GT(framesScoring, 300);
    EXPECT_GT(soundsPlayed, 300);
    EXPECT_GT(piecesEntered, 10);
    EXPECT_THAT(scene.harness.errors, testing::IsEmpty());
}

TEST(WorstFrameTest, TakesAtMostThirtyDrawCalls) {
    WorstFrame scene(1, {.graphics = true});
    scene.harness.game().draw();
    EXPECT_GT(scene.list.quads().size(), 400);
    EXPECT_LE(scene.harness.game().renderer()->drawCalls(), 30);
}

}  // namespace
}  // namespace zumlet
