/*
 * Waits on the runtime's `timers` signal until the clock reaches the due time.
 */
#include "engine/runtime/Timer.h"

#include "engine/runtime/Runtime.h"

namespace zumlet {
namespace {

/// Sixty sixtieths must make a second.
constexpr double CLOCK_TOLERANCE = 1e-6;

}  // namespace

void Timer::once(double seconds, std::function<void()> callback) {
    start(seconds, false, std::move(callback));
}

void Timer::every(double seconds, std::function<void()> callback) {
    start(seconds, true, std::move(callback));
}

void Timer::start(double seconds, bool repeats, std::function<void()> callback) {
    Runtime& runtime = Runtime::current();
    _clock = runtime.timers.connect(
        [this, &runtime, seconds, repeats, due = runtime.now() + seconds, call = std::move(callback)]() mutable {
            if (runtime.now() + CLOCK_TOLERANCE < due) return;
            // Counted from the last due time, so lateness does not add up: at 60 frames a second,
            // an interval of 0.025 fires on frames 2, 3, 5 and 6.
            due += seconds;
            // Stopped before the call, so that a restart from the callback stays.
            if (!repeats) stop();
            call();
        });
}

}  // namespace zumlet
