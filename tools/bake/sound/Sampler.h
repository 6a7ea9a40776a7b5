#pragma once

#include <memory>

#include "bake/sound/Instrument.h"
#include "bake/sound/Sound.h"

namespace zumlet::bake {

/// Plays notes with the sound bank, dry and one instrument at a time. Only the samples of the instruments that it is
/// asked for are unpacked, which is most of the cost, and they stay for as long as the sampler does.
class Sampler {
public:
    Sampler();
    ~Sampler();

    /// From time 0 until the last note has died away. `pan` runs from -1 (left) to 1.
    Sound play(const Instrument& instrument, const std::vector<Note>& notes, double pan = 0);

private:
    struct Synth;

    void renderUntil(Sound& sound, std::size_t frame);

    std::unique_ptr<Synth> _synth;
    int _nextChannel = 0;
};

}  // namespace zumlet::bake
