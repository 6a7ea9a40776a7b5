#pragma once

#include <cstddef>

namespace zumlet {

/// The place reached in a run of evenly timed frames.
class Playhead {
public:
    std::size_t frame() const { return _frame; }
    bool hasFinished() const { return _finished; }

    /// Moves on by so many frames, whole or not. Returns whether a run ended: a loop then starts over, and anything
    /// else rests on its last frame.
    bool advance(double frames, std::size_t frameCount, bool loops);

private:
    double _position = 0;
    std::size_t _frame = 0;
    bool _finished = false;
};

}  // namespace zumlet
