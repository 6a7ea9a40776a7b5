/*
 * Plays the clock by hand, with no real waiting: waitAt says how long to wait, and beginFrame
 * tells the pacer when the frame began.
 */
#include "engine/sdl/FramePacer.h"

#include <gtest/gtest.h>

#include <cmath>

namespace zumlet {
namespace {

TEST(FramePacer, KeepsTheGamesRateOnAnyDisplay) {
    constexpr double SECONDS = 100;
    constexpr double WORK = 0.003;
    for (const double refresh : {50, 60, 144}) {
        for (const double rate : {60, 30, 24}) {
            FramePacer pacer;
            int frames = 0;
            for (double now = 0; now < SECONDS; ++frames) {
                now += pacer.waitAt(now);
                pacer.beginFrame(now, rate);
                now += WORK;
                // Stands for waiting on the display: time moves up to the next refresh, unless the
                // display is slower than the game.
                if (refresh >= rate) now = std::ceil(now * refresh) / refresh;
            }
            EXPECT_NEAR(frames, rate * SECONDS, 1) << rate << " on " << refresh << " Hz";
        }
    }
}

TEST(FramePacer, DoesNotCatchUpAfterAStall) {
    FramePacer pacer;
    pacer.beginFrame(0, 60);
    pacer.beginFrame(3, 60);
    // A whole frame of waiting, not zero, although 3 seconds were missed.
    EXPECT_NEAR(pacer.waitAt(3), 1.0 / 60, 1e-9);
}

}  // namespace
}  // namespace zumlet
