#include "engine/display/Playhead.h"

#include <algorithm>
#include <cmath>

#include "engine/runtime/Convert.h"

namespace zumlet {

bool Playhead::advance(double frames, std::size_t frameCount, bool loops) {
    // Sixtieths of a second do not add up exactly; without this a frame would now and then be shown late.
    constexpr double SLACK = 1e-6;
    if (_finished || frameCount == 0 || !(frames > 0)) return false;

    const auto length = static_cast<double>(frameCount);
    _position += frames;
    const bool ended = _position + SLACK >= length;
    if (ended && loops) _position = std::fmod(_position + SLACK, length) - SLACK;
    _finished = ended && !loops;
    _frame = std::min(static_cast<std::size_t>(truncate(_position + SLACK)), frameCount - 1);
    return ended;
}

}  // namespace zumlet
