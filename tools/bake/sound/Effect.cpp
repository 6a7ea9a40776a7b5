/*
 * Builds a sound effect from a recipe, line by line. makeEffect passes each line to
 * EffectMixer::read, which either stores a setting or mixes a layer in at once. The peak and room
 * settings are applied only in finish, so their lines may stand anywhere in the recipe.
 */
#include "bake/sound/Effect.h"

#include <optional>

#include "bake/jobs/Job.h"
#include "bake/sound/Layer.h"
#include "bake/sound/Reverb.h"
#include "bake/sound/Sampler.h"
#include "bake/sound/Words.h"

namespace zumlet::bake {
namespace {

constexpr int VELOCITY = 105;
constexpr double TAIL_DECIBELS = 42;
/// The last part of every effect is faded, so that none ends in a click.
constexpr double FADED_SHARE = 0.15;

class EffectMixer {
public:
    void read(const std::vector<std::string>& line) {
        if (line[0] == "peak" && line.size() == 2) {
            _peak = words::number(line[1]);
        } else if (line[0] == "room" && line.size() == 3) {
            _roomSeconds = words::number(line[1]);
            _roomLevel = words::number(line[2]);
        } else {
            add(Layer::parse(line));
        }
    }

    Sound finish() {
        // Checked first, because the last step divides by the peak.
        if (peakOf(_mix) == 0) fail("the recipe makes no sound");
        if (_roomSeconds > 0) mixInto(_mix, reverberate(_mix, _roomSeconds), gainOf(_roomLevel));
        trimTail(_mix, TAIL_DECIBELS);
        // Measured after the trimming, so the fade covers the end that remains: 0.3 seconds of a 2
        // second sound.
        fadeOut(_mix, FADED_SHARE * static_cast<double>(_mix.size()) / SAMPLE_RATE);
        // Comes last, since the room, the trimming and the fade can all change the peak.
        amplify(_mix, gainOf(_peak) / peakOf(_mix));
        return std::move(_mix);
    }

private:
    void add(const Layer& layer) {
        if (layer.instrument) return place(playNotes(layer), layer.start, layer.gain);
        for (int repeat = 0; repeat < layer.times; ++repeat) {
            // Each repeat is synthesised anew and gets quieter: with a gain of 0 and a fade of 6,
            // three repeats play at 0, -6 and -12 decibels.
            place(synthesise(layer, repeat), layer.start + repeat * layer.every, layer.gain - repeat * layer.fade);
        }
    }

    Sound playNotes(const Layer& layer) {
        std::vector<Note> notes;
        for (const int key : layer.keys) {
            if (key < layer.instrument->lowest || key > layer.instrument->highest) fail("key {} is out of range", key);
            // The number of notes so far sets the start, so the keys follow one another `every`
            // seconds apart, or sound together when it is 0.
            notes.push_back({layer.every * static_cast<double>(notes.size()), layer.length, key, VELOCITY});
        }
        // Made for the first layer with an instrument and kept for later ones.
        if (!_sampler) _sampler.emplace();
        return _sampler->play(*layer.instrument, notes);
    }

    void place(const Sound& sound, double start, double decibels) {
        const double peak = peakOf(sound);
        if (peak < gainOf(-90)) fail("the layer makes no sound");
        // Dividing by the layer's own peak makes its gain independent of how loud it came out.
        mixInto(_mix, sound, gainOf(decibels) / peak, framesIn(start));
    }

    std::optional<Sampler> _sampler;
    Sound _mix;
    double _peak = -2;
    double _roomSeconds = 0;
    double _roomLevel = 0;
};

}  // namespace

Sound makeEffect(const std::string& recipe) {
    EffectMixer mixer;
    const auto lines = words::lines(recipe);
    for (std::size_t index = 0; index < lines.size(); ++index) {
        const auto line = words::split(lines[index]);
        if (line.empty() || line[0].starts_with('#')) continue;
        // Blank lines and comments count too, so the number matches the recipe as written.
        within(fmt::format("line {}", index + 1), [&] { mixer.read(line); });
    }
    return mixer.finish();
}

}  // namespace zumlet::bake
