#pragma once

#include <functional>

#include "engine/runtime/Signal.h"
#include "engine/runtime/Timer.h"

namespace zumlet {

/// One call, put off by frames or by whole seconds. A new request replaces the pending one, and the call ends with
/// this object. It keeps counting while the game loop is stopped.
class DelayFunction {
public:
    /// Calls on the frame after `frames` have passed: with 0, on the next one.
    void executeIn(std::function<void()> function, double frames);

    /// With no seconds to count, the call never happens.
    void executeInSeconds(std::function<void()> function, int seconds);

    void cancelExecution();
    bool isRunning() const { return _frames.connected() || _seconds.isRunning(); }

private:
    Connection _frames;
    Timer _seconds;
};

}  // namespace zumlet
