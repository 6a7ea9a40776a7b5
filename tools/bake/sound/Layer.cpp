/*
 * Turns one line of an effect recipe into a Layer and computes the samples of layers that are
 * waves or noise. The first word picks the source, and each later word goes to set(), which finds
 * the member to fill through tables of member pointers. synthesise() then works sample by sample
 * through pitch, source, filters, drive and envelope. It relies on what parsing has checked, such
 * as positive frequencies and a length beyond the attack. The layer's gain, start and fade are not
 * applied here.
 */
#include "bake/sound/Layer.h"

#include <algorithm>
#include <map>
#include <numbers>
#include <random>

#include "bake/jobs/Job.h"
#include "bake/sound/Words.h"

namespace zumlet::bake {
namespace {

constexpr double TURN = 2 * std::numbers::pi;
// Bounds both the frequencies a recipe may name and the harmonics that waveAt() adds.
constexpr double HIGHEST_FREQUENCY = 16000;
constexpr double SHORTEST_RELEASE_SECONDS = 0.004;

const std::map<std::string, Layer::Source> WAVES = {
    {"sine", Layer::Source::Sine}, {"triangle", Layer::Source::Triangle}, {"square", Layer::Source::Square},
    {"saw", Layer::Source::Saw},   {"noise", Layer::Source::Noise},
};
const std::map<std::string, double Layer::*> NUMBERS = {
    {"at", &Layer::start},    {"for", &Layer::length}, {"attack", &Layer::attack},
    {"fall", &Layer::fall},   {"gain", &Layer::gain},  {"drive", &Layer::drive},
    {"every", &Layer::every}, {"step", &Layer::step},  {"fade", &Layer::fade},
};
const std::map<std::string, Layer::Sweep Layer::*> SWEEPS = {
    {"pitch", &Layer::pitch},
    {"lowpass", &Layer::lowpass},
    {"bandpass", &Layer::bandpass},
    {"highpass", &Layer::highpass},
};
const std::map<std::string, Layer::Wobble Layer::*> WOBBLES = {
    {"vibrato", &Layer::vibrato},
    {"tremolo", &Layer::tremolo},
    {"ring", &Layer::ring},
};

double frequency(const std::string& word) {
    const double hertz = words::number(word);
    if (hertz <= 0 || hertz > HIGHEST_FREQUENCY) fail("{} Hz is out of range", word);
    return hertz;
}

// A known name with the wrong number of values matches no branch and ends in the same failure as
// an unknown name. A repeated setting replaces the earlier one, except "notes", which appends.
void set(Layer& layer, const std::string& name, const std::vector<std::string>& values) {
    if (NUMBERS.contains(name) && values.size() == 1) {
        layer.*NUMBERS.at(name) = words::number(values[0]);
    } else if (name == "times" && values.size() == 1) {
        layer.times = static_cast<int>(words::number(values[0]));
    } else if (WOBBLES.contains(name) && values.size() == 2) {
        layer.*WOBBLES.at(name) = {words::number(values[0]), words::number(values[1])};
    } else if (SWEEPS.contains(name)) {
        // Clearing first drops the default, such as the 440 Hz of `pitch`. parse() passes at least
        // one value, so a sweep that is set does not stay empty.
        Layer::Sweep& sweep = layer.*SWEEPS.at(name) = {};
        for (const auto& value : values) sweep.push_back(frequency(value));
    } else if (name == "notes") {
        for (const auto& value : values) layer.keys.push_back(words::key(value));
    } else {
        fail("cannot use the setting \"{}\"", name);
    }
}

// Glides by ratio rather than by difference, so equal times cover equal musical intervals. For
// {200, 800} at progress 0.5 the position is 0.5 and the result 200 * 4^0.5 = 400 Hz, not 500. A
// single value stays constant. The sweep must not be empty, which is why synthesise() tests the
// filter sweeps before it calls this.
double along(const Layer::Sweep& sweep, double progress) {
    const double position = progress * static_cast<double>(sweep.size() - 1);
    const auto index = static_cast<std::size_t>(position);
    const double next = sweep[std::min(index + 1, sweep.size() - 1)];
    return sweep[index] * std::pow(next / sweep[index], position - std::floor(position));
}

/// A state-variable filter, which stays stable while its frequency moves.
class Filter {
public:
    struct Outputs {
        double low, band, high;
    };

    // Less damping gives a sharper resonance: at its own frequency the band output has a gain of 1
    // / damping, about 2.9 for 0.35.
    explicit Filter(double damping) : _damping(damping) {}

    // Solves for the high output first, because the other two follow from it. The two state
    // variables carry over to the next sample, so each filter stage needs its own object and must
    // get its samples in order. `hertz` must stay below half the sample rate, where the tangent
    // runs off to infinity.
    Outputs pass(double sample, double hertz) {
        const double g = std::tan(std::numbers::pi * hertz / SAMPLE_RATE);
        const double high = (sample - (_damping + g) * _band - _low) / (1 + g * (_damping + g));
        const double band = g * high + _band;
        const double low = g * band + _low;
        _band = band + g * high;
        _low = low + g * band;
        return {low, band, high};
    }

private:
    double _damping;
    double _band = 0;
    double _low = 0;
};

/// A sum of harmonics, since the corners of a plain square or saw would fold back as whistles.
double waveAt(Layer::Source wave, double angle, double hertz) {
    // Saws take each harmonic, squares and triangles only the odd ones. A square at 5000 Hz sums n
    // = 1 and 3, since 25000 Hz is over the limit. A fundamental at or above the limit leaves the
    // sum at 0, while a sine is not limited here.
    if (wave == Layer::Source::Sine) return std::sin(angle);
    double sum = 0;
    for (int n = 1; n * hertz < HIGHEST_FREQUENCY; n += wave == Layer::Source::Saw ? 1 : 2) {
        sum += wave == Layer::Source::Triangle ? std::cos(n * angle) / (n * n) : std::sin(n * angle) / n;
    }
    return sum;
}

// Rises in a straight line during the attack, then falls along a power curve. With length 0.1,
// attack 0.002 and fall 2, the level at 0.051 s is (0.049 / 0.098)^2 = 0.25. An attack of 0 skips
// the first branch and so its division. The tremolo starts at full level and dips to 1 - depth.
double envelopeAt(const Layer& layer, double time) {
    const double swell = time < layer.attack
                             ? time / layer.attack
                             : std::pow((layer.length - time) / (layer.length - layer.attack), layer.fall);
    return swell * (1 - layer.tremolo.depth * (1 - std::cos(TURN * layer.tremolo.rate * time)) / 2);
}

}  // namespace

Layer Layer::parse(const std::vector<std::string>& line) {
    Layer layer;
    // Wave names win over instruments: "square", "saw" and "triangle" are also in the instrument
    // table, but here they mean the computed waves.
    layer.source = WAVES.contains(line[0]) ? WAVES.at(line[0]) : Source::Instrument;
    if (layer.source == Source::Instrument) layer.instrument = &Instrument::named(line[0]);
    for (std::size_t i = 1; i < line.size(); ++i) {
        const auto pieces = words::split(line[i], "=>,");
        if (pieces.size() < 2) fail("\"{}\" is not name=value", line[i]);
        set(layer, pieces[0], {pieces.begin() + 1, pieces.end()});
    }
    if (layer.start < 0 || layer.every < 0 || layer.attack < 0 || layer.length <= layer.attack) {
        fail("times cannot be negative, and a layer lasts longer than its attack");
    }
    // A drum has one key, so this replaces whatever "notes" gave.
    if (layer.instrument && layer.instrument->isDrum()) layer.keys = {layer.instrument->lowest};
    return layer;
}

Sound synthesise(const Layer& layer, int repeat) {
    // The seed depends only on the length and the repeat, so a recipe bakes to the same noise each
    // time while successive repeats differ.
    std::mt19937 noise(static_cast<unsigned>(framesIn(layer.length) + repeat));
    Filter lowpass(1.2);
    Filter bandpass(0.35);
    Filter highpass(1.2);
    double angle = 0;
    Sound sound(framesIn(layer.length));
    for (std::size_t i = 0; i < sound.size(); ++i) {
        const double time = static_cast<double>(i) / SAMPLE_RATE;
        const double progress = time / layer.length;
        // Step and vibrato depth are in semitones: a step of 3 at repeat 4 adds 12, which doubles
        // the frequency.
        const double semitones = layer.step * repeat + layer.vibrato.depth * std::sin(TURN * layer.vibrato.rate * time);
        const double hertz = along(layer.pitch, progress) * std::exp2(semitones / 12);
        // The ring bends the phase by up to `depth` radians, fading to nothing at the end. Its
        // rate multiplies the angle, so it is a ratio to the pitch and follows a sweep.
        const double bent = angle + layer.ring.depth * (1 - progress) * std::sin(angle * layer.ring.rate);
        // Adding up the phase keeps the wave continuous while the pitch moves. Computing it as
        // frequency times time would make it jump.
        angle += TURN * hertz / SAMPLE_RATE;

        double sample = layer.source == Layer::Source::Noise
                            ? 2.0 * static_cast<double>(noise()) / std::mt19937::max() - 1
                            : waveAt(layer.source, bent, hertz);
        if (!layer.lowpass.empty()) sample = lowpass.pass(sample, along(layer.lowpass, progress)).low;
        if (!layer.bandpass.empty()) sample = bandpass.pass(sample, along(layer.bandpass, progress)).band;
        if (!layer.highpass.empty()) sample = highpass.pass(sample, along(layer.highpass, progress)).high;
        // Drive comes before the envelope, so the amount of distortion does not change as the
        // layer dies away.
        if (layer.drive > 0) sample = std::tanh(sample * layer.drive);
        sound[i].left = sound[i].right = static_cast<float>(sample * envelopeAt(layer, time));
    }
    fadeOut(sound, SHORTEST_RELEASE_SECONDS);
    return sound;
}

}  // namespace zumlet::bake
