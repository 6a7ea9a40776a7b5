#pragma once

#include <cmath>
#include <cstddef>
#include <vector>

namespace zumlet::bake {

constexpr int SAMPLE_RATE = 44100;

inline std::size_t framesIn(double seconds) {
    return static_cast<std::size_t>(std::llround(seconds * SAMPLE_RATE));
}
inline double gainOf(double decibels) {
    return std::pow(10.0, decibels / 20);
}

struct StereoFrame {
    float left = 0;
    float right = 0;
};

/// Stereo samples at SAMPLE_RATE, with 1 as full scale.
using Sound = std::vector<StereoFrame>;

double peakOf(const Sound& sound);
void amplify(Sound& sound, double gain);
/// Adds `sound` to `mix` from the frame `start` on, and makes `mix` longer if it has to.
void mixInto(Sound& mix, const Sound& sound, double gain, std::size_t start = 0);
void fadeOut(Sound& sound, double seconds);
/// Drops the end of a sound, from where it stays `decibels` under its peak.
void trimTail(Sound& sound, double decibels);

}  // namespace zumlet::bake
