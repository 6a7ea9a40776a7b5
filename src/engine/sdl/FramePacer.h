#pragma once

namespace zumlet {

/// Says when each frame is due. Due times advance by exact periods, so the game keeps its own rate whatever the
/// display's is and a slightly late frame is made up for; time lost in a stall is written off instead of being caught
/// up in a burst.
class FramePacer {
public:
    /// The seconds left until the next frame; 0 when it is due.
    double waitAt(double now) const { return now < _due ? _due - now : 0; }

    void beginFrame(double now, double frameRate) {
        const double period = 1 / frameRate;
        if (now - _due > MAX_FRAMES_BEHIND * period) _due = now;
        _due += period;
    }

private:
    static constexpr double MAX_FRAMES_BEHIND = 1.5;

    double _due = 0;
};

}  // namespace zumlet
