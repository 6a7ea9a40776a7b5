/*
 * Drives tweens, frame animations and particles by whole runtime steps, or by direct calls with a
 * time, and checks the values they reach after an exact number of them. The tweened numbers live
 * in the fixture, and no stage is needed: tweens, clips and particle systems move as soon as the
 * runtime steps. The checks sit just before and just after a change is due, so an error of one
 * step shows.
 */
#include <gmock/gmock.h>

#include "engine/display/AnimationSequence.h"
#include "engine/display/MovieClip.h"
#include "engine/display/ParticleSystem.h"
#include "engine/display/Tweens.h"
#include "engine/runtime/Runtime.h"
#include "engine/testhost/TestHost.h"

namespace zumlet {
namespace {

struct MotionTest : testing::Test {
    void run(int frameCount) {
        for (int i = 0; i < frameCount; ++i) runtime.step();
    }

    TestHost host;
    Runtime runtime{host};
    Tweens tweens;
    double x = 0;
    double y = 0;
    int completions = 0;
    // Three sizes, so that the bounds tell which frame is showing.
    std::vector<Texture> frames{Texture(Bitmap{2, 2}), Texture(Bitmap{4, 4}), Texture(Bitmap{6, 6})};
};

TEST_F(MotionTest, TweensCountSecondsOrFramesAndArriveExactly) {
    runtime.setFrameRate(30);
    tweens.seconds(1).to(x, 100).onComplete([&] { ++completions; });
    tweens.frames(20, 10).to(y, 30).ease(Ease::Linear);
    run(3);
    // Half of the way after 3 of 30 steps: the default ease starts fast.
    EXPECT_NEAR(x, 50, 0.1);
    // Changed while the second tween still waits. It must start from here when its delay is over,
    // and be at 20 halfway to 30; a start taken at creation, from 0, would give 15.
    y = 10;
    run(17);
    EXPECT_DOUBLE_EQ(y, 20);
    run(9);
    EXPECT_EQ(completions, 0);
    run(1);
    EXPECT_EQ(x, 100);
    EXPECT_EQ(y, 30);
    EXPECT_EQ(completions, 1);
    EXPECT_TRUE(tweens.isIdle());
}

TEST_F(MotionTest, ANewTweenTakesItsValuesFromOlderOnesWhenItStarts) {
    double z = 0;
    tweens.frames(10).to(x, 10).to(y, 10).ease(Ease::Linear);
    tweens.frames(10).to(z, 10).onComplete([&] { ++completions; });
    tweens.frames(1).to(z, -1);
    // Waits five frames, and until then the first tween keeps x, hence 4 after four steps.
    // Afterwards the first goes on with y alone. The tween of z loses its only value to the newer
    // one and so never completes.
    tweens.frames(1, 5).to(x, -1);
    run(4);
    EXPECT_DOUBLE_EQ(x, 4);
    run(20);
    EXPECT_EQ((std::array{x, y, z}), (std::array{-1.0, 10.0, -1.0}));
    EXPECT_EQ(completions, 0);
}

TEST_F(MotionTest, ATweensCallbackMayStartAnotherOrDestroyTheOwner) {
    auto owned = std::make_unique<Tweens>();
    owned->frames(1).to(x, 1).onComplete([&] {
        // Begins with the next step, which is why x is still 1 after this one. Its update then
        // destroys the tweens while they are being stepped: neither the completion nor the tween
        // of y after it may run.
        owned->frames(1).to(x, 2).onUpdate([&] { owned.reset(); }).onComplete([&] { ++completions; });
        owned->frames(1).to(y, 1);
    });
    run(1);
    EXPECT_EQ(x, 1);
    run(2);
    EXPECT_EQ(x, 2);
    EXPECT_EQ(y, 0);
    EXPECT_EQ(completions, 0);
}

TEST_F(MotionTest, ASequenceSignalsTheEndOfEveryRun) {
    AnimationSequence sequence;
    sequence.add("fly", frames, 30, true);
    sequence.add("die", frames, 30, false);
    std::vector<std::string> ended;
    const Connection listener = sequence.completed.connect([&](std::string_view name) { ended.emplace_back(name); });
    for (int i = 1; i <= 14; ++i) {
        // Playing what already plays must not restart it, or the frame would never leave 0. Two
        // advances make one frame, so 14 of them pass the end twice, at 6 and at 12.
        sequence.play("fly");
        sequence.advance(1.0 / 60);
        EXPECT_EQ(sequence.currentFrame(), i / 2 % 3U);
    }
    sequence.play("die");
    sequence.play("unknown");
    // Still the first frame of "die", 2 x 2 around the origin: the unknown name changed nothing.
    EXPECT_EQ(sequence.localBounds(), (Rect{-1, -1, 2, 2}));
    for (int i = 0; i < 20; ++i) sequence.advance(1.0 / 60);
    EXPECT_EQ(sequence.currentFrame(), 2U);
    EXPECT_THAT(ended, testing::ElementsAre("fly", "fly", "die"));
}

TEST_F(MotionTest, AClipRestsOnItsLastFrameUntilRestarted) {
    MovieClip clip(frames, 10, false);
    run(60);
    EXPECT_EQ(clip.texture, frames[2]);
    EXPECT_FALSE(clip.isPlaying());
    clip.restart();
    // Six steps at 60 a second are one frame at 10 a second.
    run(6);
    EXPECT_EQ(clip.texture, frames[1]);
}

TEST_F(MotionTest, ParticlesFlyAsConfiguredAndDieOut) {
    const auto config = ParticleConfig::parse(R"(
        <particles max="10" rate="120"><life value="1"/><angle value="-90"/><speed value="60"/>
        <start size="8" color="#ff0000"/><end size="8" color="#0000ff"/></particles>)");
    ASSERT_TRUE(config);
    ParticleSystem system(*config, frames[0]);
    system.emitterX = system.emitterY = 100;
    system.start(0.2);
    run(3);
    // Two particles a step. The 0.2 seconds would give 24, but the limit of 10 comes first.
    EXPECT_EQ(system.particleCount(), 6);
    run(28);
    EXPECT_EQ(system.particleCount(), 10);

    DrawList list;
    list.begin({0, 0, 200, 200}, 1);
    system.draw(list, {});
    const DrawList::Vertex corner = list.quads().front().corners[0];
    EXPECT_NEAR(corner.x, 96, 0.01);
    // 100 - 30 - 4: the oldest has flown 30 pixels up in 31 steps, as the step that emits it does
    // not move it, and its half size is 4. At half its life its colour is halfway to blue.
    EXPECT_NEAR(corner.y, 66, 0.01);
    EXPECT_NEAR(corner.tint[2], 128, 1);
    // Emission ends by step 12 and a life is 60 steps, so none is left at step 76.
    run(45);
    EXPECT_EQ(system.particleCount(), 0);

    for (const char* bad : {"<other/>", R"(<particles blend="x"/>)", R"(<particles><end color="red"/></particles>)"}) {
        EXPECT_FALSE(ParticleConfig::parse(bad)) << bad;
    }
}

}  // namespace
}  // namespace zumlet
