/*
 * Measures loudness and shapes finished sounds for level and looping. loudnessOf() weights each
 * channel through its own Ear and averages the power of the blocks that pass a gate. limit() works
 * out a gain per frame, smooths the gains in both directions and only then applies them. The two
 * loop functions change frames in place, one wrapping a tail onto the start and the other easing
 * an intro into the loop's ending.
 */
#include "bake/sound/Mastering.h"

#include <algorithm>
#include <numeric>

namespace zumlet::bake {
namespace {

constexpr double LOUDNESS_BLOCK_SECONDS = 0.2;
constexpr double GATE_UNDER_LOUDEST = 14;
/// The ear's weighting, from two one-pole filters: less under 70 Hz, 4 dB more above 2 kHz.
constexpr double BASS_POLE = 0.01;
constexpr double TREBLE_POLE = 0.2;
constexpr double TREBLE_LIFT = 0.6;

constexpr double BLEND_SECONDS = 0.04;
constexpr double LIMITER_ATTACK_SECONDS = 0.008;
constexpr double LIMITER_RELEASE_SECONDS = 0.25;

// Both followers remember earlier samples, so each channel needs its own Ear and its samples in
// order. A steady input is soon matched by both and counts for almost nothing.
class Ear {
public:
    double powerOf(double sample) {
        constexpr double AGAINST_DENORMALS = 1e-15;
        _bass += BASS_POLE * (sample - _bass) + AGAINST_DENORMALS;
        _body += TREBLE_POLE * (sample - _body) + AGAINST_DENORMALS;
        const double heard = sample - _bass + TREBLE_LIFT * (sample - _body);
        return heard * heard;
    }

private:
    double _bass = 0;
    double _body = 0;
};

/// Lets each gain rise above the one before it by no more than `seconds` allow. The second lap crosses the join.
template <typename Iterator>
void slowRises(Iterator begin, Iterator end, double seconds) {
    // The step lets a gain climb from 0 to 1 in `seconds`. Drops are taken at once, and since
    // values are only ever lowered, no peak escapes the gain it needs.
    const auto step = static_cast<float>(1 / (seconds * SAMPLE_RATE));
    float gain = 1;
    for (int lap = 0; lap < 2; ++lap) {
        for (Iterator at = begin; at != end; ++at) *at = gain = std::min(*at, gain + step);
    }
}

}  // namespace

double loudnessOf(const Sound& sound) {
    const std::size_t block = framesIn(LOUDNESS_BLOCK_SECONDS);
    std::vector<double> powers(sound.size() / block + 1);
    Ear left;
    Ear right;
    for (std::size_t i = 0; i < sound.size(); ++i) {
        powers[i / block] += left.powerOf(sound[i].left) + right.powerOf(sound[i].right);
    }
    // 14 dB is a factor of about 0.04, so with block powers 1, 0.5 and 0.03 the last is dropped.
    // The loudest block stays, which keeps the divisor above 0. An empty sound yields minus
    // infinity.
    const double gate = std::ranges::max(powers) * std::pow(10.0, -GATE_UNDER_LOUDEST / 10);
    std::erase_if(powers, [gate](double power) { return power < gate; });
    const auto samples = static_cast<double>(2 * block * powers.size());
    return 10 * std::log10(std::accumulate(powers.begin(), powers.end(), 0.0) / samples);
}

void limit(Sound& sound, double ceiling) {
    const auto top = static_cast<float>(ceiling);
    std::vector<float> gains;
    gains.reserve(sound.size());
    // Including `top` in the maximum keeps gains at 1 or less and avoids dividing by 0 in silence,
    // given a positive ceiling.
    for (const auto [left, right] : sound) gains.push_back(top / std::max({std::abs(left), std::abs(right), top}));
    slowRises(gains.begin(), gains.end(), LIMITER_RELEASE_SECONDS);
    // Running backwards turns the limit on rises into a limit on falls, so the gain starts down
    // before the peak. For a peak of 2 under a ceiling of 0.5 it drops by 0.75 over 6 ms and
    // recovers over about 190 ms.
    slowRises(gains.rbegin(), gains.rend(), LIMITER_ATTACK_SECONDS);
    for (std::size_t i = 0; i < sound.size(); ++i) sound[i] = {sound[i].left * gains[i], sound[i].right * gains[i]};
}

// The modulo lets a tail longer than the loop wrap repeatedly: with length 100, frame 250 lands on
// 50. A shorter sound is padded with silence. `length` must not be 0 when there are frames to
// fold.
void foldIntoLoop(Sound& sound, std::size_t length) {
    for (std::size_t i = length; i < sound.size(); ++i) {
        sound[i % length].left += sound[i].left;
        sound[i % length].right += sound[i].right;
    }
    sound.resize(length);
}

void leadInto(Sound& intro, const Sound& loop) {
    const std::size_t length = std::min({framesIn(BLEND_SECONDS), intro.size(), loop.size()});
    for (std::size_t back = 0; back < length; ++back) {
        // Counts back from the end: the last intro frame becomes exactly the loop's last frame,
        // and earlier ones keep more of the intro.
        const float kept = static_cast<float>(back) / static_cast<float>(length);
        StereoFrame& frame = intro[intro.size() - 1 - back];
        const StereoFrame target = loop[loop.size() - 1 - back];
        frame = {std::lerp(target.left, frame.left, kept), std::lerp(target.right, frame.right, kept)};
    }
}

}  // namespace zumlet::bake
