#pragma once

#include <string_view>
#include <vector>

namespace zumlet::bake {

/// A chord symbol such as "F#m7" or "C/E", and the keys that an accompanist would take from it. Each of those is found
/// upwards from a floor, so that changing chords turn into close inversions and not into leaps.
class Chord {
public:
    Chord(std::string_view symbol, int transposition);

    /// The root, or the note after the slash.
    int bassFrom(int floor) const;
    /// Tone 1 is the third, 2 the fifth, 3 the seventh (a triad's octave): the first such key above the bass.
    int toneAboveBass(std::size_t tone, int floor) const;
    /// Step 0 is the lowest key of the chord that is not under the floor, step 1 the next, and so on.
    int stepFrom(int step, int floor) const;
    int size() const { return static_cast<int>(_intervals.size()); }
    bool holds(int key) const;

private:
    int _root;
    int _bass;
    std::vector<int> _intervals;
};

}  // namespace zumlet::bake
