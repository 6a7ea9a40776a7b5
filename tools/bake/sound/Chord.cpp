/*
 * Parses a chord symbol into a root, a bass and intervals above the root, and finds keys that
 * belong to it. Root and bass matter only modulo an octave, so transposition is simply added and
 * firstKeyFrom brings the result into range.
 */
#include "bake/sound/Chord.h"

#include <algorithm>
#include <map>

#include "bake/jobs/Job.h"
#include "bake/sound/Words.h"

namespace zumlet::bake {
namespace {

constexpr int OCTAVE = 12;

const std::map<std::string_view, std::vector<int>> QUALITIES = {
    {"", {0, 4, 7}},       {"m", {0, 3, 7}},        {"dim", {0, 3, 6}},     {"aug", {0, 4, 8}},
    {"sus", {0, 5, 7}},    {"6", {0, 4, 7, 9}},     {"m6", {0, 3, 7, 9}},   {"7", {0, 4, 7, 10}},
    {"m7", {0, 3, 7, 10}}, {"maj7", {0, 4, 7, 11}}, {"dim7", {0, 3, 6, 9}}, {"m7b5", {0, 3, 6, 10}},
};

int firstKeyFrom(int floor, int pitchClass) {
    // The second remainder is needed because % keeps the sign: from floor 50 to pitch class 0 it
    // turns -2 into 10, giving key 60.
    return floor + ((pitchClass - floor) % OCTAVE + OCTAVE) % OCTAVE;
}

}  // namespace

Chord::Chord(std::string_view symbol, int transposition) {
    std::string_view rest = symbol;
    _bass = _root = words::takePitchClass(rest) + transposition;
    const auto quality = QUALITIES.find(rest.substr(0, rest.find('/')));
    if (quality == QUALITIES.end()) fail("unknown chord \"{}\"", symbol);
    _intervals = quality->second;
    rest.remove_prefix(quality->first.size());
    if (rest.empty()) return;
    rest.remove_prefix(1);
    _bass = words::takePitchClass(rest) + transposition;
    if (!rest.empty()) fail("unknown chord \"{}\"", symbol);
}

int Chord::bassFrom(int floor) const {
    return firstKeyFrom(floor, _bass);
}

int Chord::toneAboveBass(std::size_t tone, int floor) const {
    // Starting one key higher keeps the tone off the bass. For a major triad on pitch class 0 and
    // floor 50, the bass is 60, tone 1 is 64 and tone 3 wraps round to the root at 72.
    return firstKeyFrom(bassFrom(floor) + 1, _root + _intervals[tone % _intervals.size()]);
}

int Chord::stepFrom(int step, int floor) const {
    // Ends because a chord has keys in every octave; `step` must not be negative.
    for (int key = floor;; ++key) {
        if (holds(key) && step-- == 0) return key;
    }
}

bool Chord::holds(int key) const {
    return std::ranges::any_of(_intervals, [&](int interval) { return (key - _root - interval) % OCTAVE == 0; });
}

}  // namespace zumlet::bake
