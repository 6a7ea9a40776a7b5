/*
 * Holds back one call with either a frame counter or a timer; both kinds of request first cancel
 * whatever is pending.
 */
#include "game/util/DelayFunction.h"

#include "engine/runtime/Convert.h"
#include "engine/runtime/Runtime.h"

namespace zumlet {

void DelayFunction::executeIn(std::function<void()> function, double frames) {
    cancelExecution();
    _frames =
        Runtime::current().frame.connect([this, call = std::move(function), left = truncate(frames)](double) mutable {
            // With 2 frames, two return here and the third calls.
            if (left-- > 0) return;
            // Disconnecting after the call would cut off a new delay requested inside it.
            _frames.disconnect();
            call();
        });
}

void DelayFunction::executeInSeconds(std::function<void()> function, int seconds) {
    cancelExecution();
    if (seconds > 0) _seconds.once(seconds, std::move(function));
}

void DelayFunction::cancelExecution() {
    _frames.disconnect();
    _seconds.stop();
}

}  // namespace zumlet
