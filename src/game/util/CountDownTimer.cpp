/*
 * Counts ticks upward and derives the time left from the total, so pausing loses none already
 * counted.
 */
#include "game/util/CountDownTimer.h"

namespace zumlet {

void CountDownTimer::start() {
    if (!_ticker.isRunning() && _ticks < _total) _ticker.every(1, [this] { tick(); });
}

void CountDownTimer::stop() {
    pause();
    _announcesEnd = false;
}

void CountDownTimer::resetTimer() {
    pause();
    _ticks = 0;
}

void CountDownTimer::tick() {
    timeLeft = _total - ++_ticks;
    const bool last = timeLeft <= 0;
    // Pausing before the signals lets listeners find isRunning() false on the last tick.
    if (last) pause();
    timerTick.emit();
    if (last && _announcesEnd) timerOut.emit();
}

}  // namespace zumlet
