#pragma once

#include <functional>

#include "engine/runtime/Signal.h"

namespace zumlet {

/// Calls a function after a time or at intervals, between frames, by the runtime's clock. Starting it again replaces
/// what was pending. The function may stop, restart or destroy the timer.
class Timer {
public:
    void once(double seconds, std::function<void()> callback);
    void every(double seconds, std::function<void()> callback);
    void stop() { _clock.disconnect(); }
    bool isRunning() const { return _clock.connected(); }

    Timer() = default;
    Timer(const Timer&) = delete;
    Timer& operator=(const Timer&) = delete;

private:
    void start(double seconds, bool repeats, std::function<void()> callback);

    Connection _clock;
};

}  // namespace zumlet
