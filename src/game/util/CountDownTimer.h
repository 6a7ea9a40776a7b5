#pragma once

#include "engine/runtime/Signal.h"
#include "engine/runtime/Timer.h"

namespace zumlet {

/// Counts whole seconds down to zero, announcing each one and then the end. It is built stopped.
class CountDownTimer {
public:
    explicit CountDownTimer(int seconds) { setTimerTo(seconds); }

    void setTimerTo(int seconds) { _total = seconds; }

    /// Starts, or goes on from the seconds already counted.
    void start();
    void pause() { _ticker.stop(); }

    /// Pauses, and silences `timerOut` for good.
    void stop();

    /// Pauses and forgets the seconds counted; `timeLeft` stays until the next tick.
    void resetTimer();

    bool isRunning() const { return _ticker.isRunning(); }

    /// As of the last tick; 0 before the first.
    int timeLeft = 0;

    Signal<> timerTick;
    Signal<> timerOut;

private:
    void tick();

    int _total = 0;
    int _ticks = 0;
    bool _announcesEnd = true;
    Timer _ticker;
};

}  // namespace zumlet
