#include "frame/WorstFrame.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/gfx/Renderer.h"
#include "frame/Allocations.h"

namespace zumlet {
namespace {

TEST(WorstFrameTest, KillingScoringAndSoundsAllocateNothing) {
    WorstFrame scene;
    int framesScoring = 0;
    int soundsPlayed = 0;
    const std::size_t before = allocationCount();
    ASSERT_GT(before, 0);
    for (int frame = 0; frame < 120; ++frame) {
        scene.refill();
        const int score = scene.harness.game().gameVars.score;
        scene.runLogic();
        scene.buildBatches();
        framesScoring += scene.harness.game().gameVars.score > score;
        soundsPlayed += static_cast<int>(scene.harness.host.sounds.played.size());
    }
    EXPECT_EQ(allocationCount() - before, 0);
    EXPECT_GT(framesScoring, 20);
    EXPECT_GT(soundsPlayed, 20);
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
