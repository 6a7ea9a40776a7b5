/*
 * Boots whole games under differing platform capabilities and stored settings, and checks what
 * start-up decides from them: input, splash, smoothing and frame rate. Where the order of events
 * matters, the test steps the run itself instead of calling `boot()`.
 */
#include <gtest/gtest.h>

#include "game/core/BareGame.h"
#include "game/core/Controllers.h"

namespace zumlet {
namespace {

/// The application with its splash layer in view.
struct Watched : Main {
    using Main::_nativeLayer;
    using Main::Main;
};

TEST(StartUp, KeysAndPadsAreInputsOnlyWhereThePlatformHasGameInput) {
    for (const bool gameInput : {true, false}) {
        BareGame run({.capabilities = {.gameInput = gameInput}});
        run.boot();
        run.host.pressKey('Z');
        run.step();
        EXPECT_EQ(run.game().isPressingFire(), gameInput) << gameInput;
        EXPECT_EQ(run.game()._controllers != nullptr, gameInput) << gameInput;
    }
}

TEST(StartUp, TheLogoCoversTheFirstLoadingAndItsJingleSoundsOncePerRun) {
    BareGame run;
    Watched& game = run.launch<Watched>();
    bool loadedInSight = false;
    ASSERT_TRUE(run.runUntil([&] {
        // Evaluated again and again during the run and latched with `|=`, so a single moment with
        // a state before the title and an empty splash layer is enough to fail the test.
        if (game.gameState() && !game.gameState()->isTitleScreen())
            loadedInSight |= game._nativeLayer.childCount() == 0;
        return game.gameState() && game.gameState()->isTitleScreen();
    }));
    EXPECT_FALSE(loadedInSight);
    EXPECT_EQ(game._nativeLayer.childCount(), 0U);

    // Goes through the title screen a second time in the same run; the jingle's count must still
    // be 1.
    game.gotoTitleScreen();
    run.step();
    ASSERT_TRUE(run.runToTitleScreen());
    EXPECT_EQ(run.host.sounds.count("soundbyte"), 1);
}

TEST(StartUp, ASoftwareDriverIsDrawnUnsmoothed) {
    for (const bool software : {false, true}) {
        BareGame run({.softwareRenderer = software});
        run.boot();
        EXPECT_EQ(GameVars::hasGPU, !software);
        EXPECT_EQ(GameVars::SMOOTHING_TYPE, software ? Smoothing::None : Smoothing::Bilinear);
        EXPECT_EQ(run.game().stage.smoothing, !software);
    }
}

TEST(StartUp, ADesktopRunsAtSixtyOrThirtyByTheDetailStoredLastTime) {
    BareGame run;
    EXPECT_EQ(run.boot().runtime.frameRate(), 60);
    GameVars::allowHD = false;
    run.game().saveConfig();
    // The second `boot()` on the same harness picks up what `saveConfig` stored. At 30 frames a
    // second the speed ratio is 60 / 30 = 2.
    EXPECT_EQ(run.boot().runtime.frameRate(), 30);
    EXPECT_EQ(GameVars::SPEED_RATIO, 2);
}

}  // namespace
}  // namespace zumlet
