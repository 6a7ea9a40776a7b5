/*
 * Checks the small parts that the rest runs on: signals whose listeners change the signal while it
 * is being emitted, timers that count frames without drifting, and conversions from real to
 * integer that have an answer for huge and undefined values.
 */
#include "engine/runtime/Runtime.h"

#include <gtest/gtest.h>

#include <limits>

#include "engine/runtime/Convert.h"
#include "engine/runtime/Timer.h"
#include "engine/testhost/TestHost.h"

namespace zumlet {
namespace {

// The first listener writes a and emits again; being spent, it is skipped there, b is gone, and c
// and d are heard. Back in the outer emission c is heard once more, but not d, which was added
// after it began: "acdc".
TEST(Signal, ListenersMayComeGoAndEmitAgainDuringAnEmission) {
    Signal<> signal;
    std::string heard;
    Connection dropped;
    Connection added;
    const Connection first = signal.connectOnce([&] {
        heard += 'a';
        dropped.disconnect();
        added = signal.connect([&] { heard += 'd'; });
        signal.emit();
    });
    dropped = signal.connect([&] { heard += 'b'; });
    const Connection last = signal.connect([&] { heard += 'c'; });
    signal.emit();
    EXPECT_EQ(heard, "acdc");
}

TEST(Signal, AListenerMayDestroyIt) {
    auto signal = std::make_unique<Signal<>>();
    const Connection destroyer = signal->connect([&] { signal.reset(); });
    const Connection late = signal->connect([] { ADD_FAILURE() << "heard a signal that is gone"; });
    signal->emit();
    EXPECT_FALSE(late.connected());
}

TEST(Timer, KeepsWholeSecondsAtEveryFrameRateAndWaitsForAStoppedClock) {
    for (const int rate : {60, 30, 24}) {
        TestHost host;
        Runtime runtime(host);
        runtime.setFrameRate(rate);
        const auto step = [&runtime](int frames) {
            while (frames-- > 0) runtime.step();
        };
        int ticks = 0;
        Timer timer;
        timer.every(1, [&ticks] { ++ticks; });
        // One frame short of 120 seconds, so 119 ticks. The suspended second that follows must not
        // supply the missing frame.
        step(120 * rate - 1);
        {
            const Runtime::Suspension cover;
            step(rate);
        }
        EXPECT_EQ(ticks, 119) << rate;
        step(1);
        EXPECT_EQ(ticks, 120) << rate;
    }
}

TEST(Convert, EveryRealHasAnInteger) {
    using Real = std::numeric_limits<double>;
    using Integer = std::numeric_limits<int>;
    // Halves go up, so -2.5 gives -2 while -2.6 gives -3. Finite values out of range stop at the
    // nearest limit; NaN and infinity give 0.
    const std::tuple<double, int, int> realCutAndRounded[] = {{2.5, 2, 3},
                                                              {-2.5, -2, -2},
                                                              {-2.6, -2, -3},
                                                              {1e30, Integer::max(), Integer::max()},
                                                              {-1e30, Integer::min(), Integer::min()},
                                                              {Real::quiet_NaN(), 0, 0},
                                                              {Real::infinity(), 0, 0}};
    for (const auto& [real, cut, rounded] : realCutAndRounded) {
        EXPECT_EQ(truncate(real), cut) << real;
        EXPECT_EQ(roundHalfUp(real), rounded) << real;
    }
}

}  // namespace
}  // namespace zumlet
