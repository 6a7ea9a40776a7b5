#pragma once

#include <string>

#include "bake/sound/Instrument.h"
#include "bake/sound/Sound.h"

namespace zumlet::bake {

/// One line of an effect's recipe: a wave, noise or an instrument, and how it moves.
/// content/sounds/README.md describes the settings.
struct Layer {
    enum class Source { Sine, Triangle, Square, Saw, Noise, Instrument };

    /// Frequencies spread evenly over the layer's length. It glides from each to the next.
    using Sweep = std::vector<double>;

    struct Wobble {
        double rate = 0;
        double depth = 0;
    };

    static Layer parse(const std::vector<std::string>& line);

    Source source = Source::Noise;
    const Instrument* instrument = nullptr;
    std::vector<int> keys;
    Sweep pitch = {440};
    Sweep lowpass;
    Sweep bandpass;
    Sweep highpass;
    double start = 0;
    double length = 0.1;
    double attack = 0.002;
    double fall = 2;
    double gain = 0;
    double drive = 0;
    Wobble vibrato;
    Wobble tremolo;
    Wobble ring;
    int times = 1;
    double every = 0;
    double step = 0;
    double fade = 0;
};

/// One sounding of a wave or noise layer. `repeat` counts from 0.
Sound synthesise(const Layer& layer, int repeat);

}  // namespace zumlet::bake
