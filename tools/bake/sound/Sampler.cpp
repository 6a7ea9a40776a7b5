/*
 * Plays notes on a sound bank through FluidSynth and returns them as stereo frames. The
 * constructor sets up one synthesiser and loads the bank, which later calls of play() share. Each
 * call picks a channel, turns its notes into sorted key events, and alternates between rendering
 * up to an event and sending it, so the length of the sound so far serves as the clock. Calls on
 * one Sampler must not overlap, because they share the synthesiser and the channel counter.
 */
#include "bake/sound/Sampler.h"

#include <fluidsynth.h>

#include <algorithm>
#include <mutex>

#include "bake/jobs/Job.h"

namespace zumlet::bake {
namespace {

constexpr const char* SOUND_BANK = ZUMLET_SOUND_BANK;
constexpr int CHANNELS = 32;
constexpr int PAN_CONTROL = 10;
constexpr int PAN_CENTRE = 64;
constexpr double RING_SECONDS = 3;

/// A velocity of 0 lets the key go. In this order, a key is let go before it is struck again.
struct KeyEvent {
    std::size_t frame;
    int velocity;
    int key;

    auto operator<=>(const KeyEvent&) const = default;
};

// Sorting compares frame, then velocity, then key. When key 60 ends and is struck again on the
// same frame, the release with velocity 0 comes first and cannot cut the new note. A note must end
// on a later frame than it starts, or its release would precede its own strike.
std::vector<KeyEvent> eventsOf(const std::vector<Note>& notes) {
    std::vector<KeyEvent> events;
    for (const Note& note : notes) {
        events.push_back({framesIn(note.start), note.velocity, note.key});
        events.push_back({framesIn(note.start + note.length), 0, note.key});
    }
    std::ranges::sort(events);
    return events;
}

}  // namespace

// Members are destroyed in reverse order, so the synthesiser goes before the settings it was made
// from. Keep the settings declared first.
struct Sampler::Synth {
    std::unique_ptr<fluid_settings_t, decltype(&delete_fluid_settings)> settings{nullptr, delete_fluid_settings};
    std::unique_ptr<fluid_synth_t, decltype(&delete_fluid_synth)> fluid{nullptr, delete_fluid_synth};
    int bank = FLUID_FAILED;
};

Sampler::Sampler() : _synth(std::make_unique<Synth>()) {
    // The first synthesiser fills tables that all of them share.
    static std::mutex starting;
    const std::scoped_lock lock(starting);

    _synth->settings.reset(new_fluid_settings());
    fluid_settings_t* settings = _synth->settings.get();
    fluid_settings_setnum(settings, "synth.sample-rate", SAMPLE_RATE);
    fluid_settings_setint(settings, "synth.midi-channels", CHANNELS);
    // Samples are loaded when a preset is selected rather than all at once with the bank.
    fluid_settings_setint(settings, "synth.dynamic-sample-loading", 1);
    for (const char* unwanted : {"synth.reverb.active", "synth.chorus.active", "synth.lock-memory"}) {
        // Without reverb and chorus the notes come out dry.
        fluid_settings_setint(settings, unwanted, 0);
    }
    _synth->fluid.reset(new_fluid_synth(settings));
    _synth->bank = fluid_synth_sfload(_synth->fluid.get(), SOUND_BANK, 0);
    if (_synth->bank == FLUID_FAILED) fail("cannot load the sound bank {}", SOUND_BANK);
}

Sampler::~Sampler() = default;

Sound Sampler::play(const Instrument& instrument, const std::vector<Note>& notes, double pan) {
    fluid_synth_t* fluid = _synth->fluid.get();
    // Channels are taken in rotation, so the 33rd call returns to the first one.
    const int channel = _nextChannel++ % CHANNELS;
    if (fluid_synth_program_select(fluid, channel, _synth->bank, instrument.bank, instrument.program) != FLUID_OK) {
        fail("the sound bank has no {}", instrument.name);
    }
    // Maps a pan of -1 to 1 onto controller values 1 to 127, with 0 at 64. A pan of 0.5 gives 64 +
    // 31 = 95, the fraction being cut off.
    fluid_synth_cc(fluid, channel, PAN_CONTROL, PAN_CENTRE + static_cast<int>(pan * (PAN_CENTRE - 1)));

    const std::vector<KeyEvent> events = eventsOf(notes);
    // Leaves time after the last release for the sound to ring out. With no notes the result is 3
    // seconds long.
    const std::size_t end = (events.empty() ? 0 : events.back().frame) + framesIn(RING_SECONDS);
    Sound sound;
    sound.reserve(end);
    for (const KeyEvent& event : events) {
        // Rendering comes first, so that the event takes effect at its own frame and not earlier.
        // FluidSynth treats a strike with velocity 0 as a release.
        renderUntil(sound, event.frame);
        fluid_synth_noteon(fluid, channel, event.key, event.velocity);
    }
    renderUntil(sound, end);
    fadeOut(sound, RING_SECONDS / 2);

    // The synthesiser works a block ahead: none of this instrument may be left in it for the next.
    fluid_synth_all_sounds_off(fluid, channel);
    Sound leftover;
    renderUntil(leftover, 2 * fluid_synth_get_internal_bufsize(fluid));
    return sound;
}

void Sampler::renderUntil(Sound& sound, std::size_t frame) {
    const std::size_t start = sound.size();
    // Events on the same frame, such as the keys of a chord, need no rendering between them, and
    // there would be no new frame to point at.
    if (frame <= start) return;
    sound.resize(frame);
    // Writes left and right into the same memory at offsets 0 and 1 with a stride of 2, which
    // relies on a StereoFrame being two adjacent floats, left first.
    fluid_synth_write_float(_synth->fluid.get(), static_cast<int>(frame - start), &sound[start], 0, 2, &sound[start], 1,
                            2);
}

}  // namespace zumlet::bake
