/*
 * Basic operations on stereo sound, done in place where they change it. Levels are taken from the
 * louder channel of a frame, and both channels get the same gain, which keeps the balance.
 */
#include "bake/sound/Sound.h"

#include <algorithm>

namespace zumlet::bake {
namespace {

float levelOf(StereoFrame frame) {
    return std::max(std::abs(frame.left), std::abs(frame.right));
}

StereoFrame scaled(StereoFrame frame, double gain) {
    return {static_cast<float>(frame.left * gain), static_cast<float>(frame.right * gain)};
}

}  // namespace

double peakOf(const Sound& sound) {
    float peak = 0;
    for (const StereoFrame frame : sound) peak = std::max(peak, levelOf(frame));
    return peak;
}

void amplify(Sound& sound, double gain) {
    for (StereoFrame& frame : sound) frame = scaled(frame, gain);
}

void mixInto(Sound& mix, const Sound& sound, double gain, std::size_t start) {
    // New frames start as silence. Sums may pass full scale, as nothing is clipped here.
    mix.resize(std::max(mix.size(), start + sound.size()));
    for (std::size_t i = 0; i < sound.size(); ++i) {
        const StereoFrame added = scaled(sound[i], gain);
        mix[start + i].left += added.left;
        mix[start + i].right += added.right;
    }
}

void fadeOut(Sound& sound, double seconds) {
    const std::size_t length = std::min(sound.size(), framesIn(seconds));
    // Works back from the last frame, which becomes silent. A fade of 4 frames has the gains 0.75,
    // 0.5, 0.25 and 0.
    for (std::size_t i = 0; i < length; ++i) {
        StereoFrame& frame = sound[sound.size() - 1 - i];
        frame = scaled(frame, static_cast<double>(i) / static_cast<double>(length));
    }
}

void trimTail(Sound& sound, double decibels) {
    // A silent sound has a floor of 0 and keeps its length.
    const double floor = peakOf(sound) * gainOf(-decibels);
    while (!sound.empty() && levelOf(sound.back()) < floor) sound.pop_back();
}

}  // namespace zumlet::bake
