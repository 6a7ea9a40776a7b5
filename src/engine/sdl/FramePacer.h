#pragma once

namespace zumlet {

/// Says when each frame is due. Due times advance by exact periods, so the game keeps its own rate whatever the
/// display's is and a slightly late frame is made up for; time lost in a stall is written off instead of being caught
/// up in a burst.
class FramePacer {
public:
    /// The seconds left until the next frame; 0 when it is due.
    double waitAt(double now) const { return now < _due ? _due - now : 0; }

    /// The seconds for which a finished frame should be held back, so that quick and slow ones are shown at one beat.
    double holdAt(double now) const { return waitAt(now + SHARE_FOR_SHOWING * _period); }

    void beginFrame(double now, double frameRate) {
        _period = 1 / frameRate;
        if (now - _due > MAX_FRAMES_BEHIND * _period) _due = now;
        _due += _period;
    }

private:
    static constexpr double MAX_FRAMES_BEHIND = 1.5;
    static constexpr double SHARE_FOR_SHOWING = 0.4;

    double _due = 0;
    double _period = 0;
};

}  // namespace zumlet
