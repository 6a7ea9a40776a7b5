/*
 * Turns a parsed score into finished sound in two stages. arrange() goes through the sections in
 * playing order, gets each voice's notes with times in bars, shapes their force and lays them on
 * one time line in seconds. perform() plays and mixes the players, shapes the ending and sets the
 * final loudness. The length that arrange() adds up tells perform() where the last bar line falls.
 */
#include "bake/sound/Song.h"

#include <algorithm>

#include "bake/sound/Mastering.h"
#include "bake/sound/Phrase.h"
#include "bake/sound/Reverb.h"
#include "bake/sound/Sampler.h"

namespace zumlet::bake {
namespace {

constexpr double SONG_LOUDNESS = -16;
/// Leaves room for the overshoot of MP3.
constexpr double SONG_CEILING = -2.2;
constexpr double BREATH_SECONDS = 0.012;
constexpr double RING_OUT_DECIBELS = 45;
constexpr double RING_OUT_FADE_SECONDS = 0.4;

/// Players lean on the bar line and lighten what falls between the beats.
double stressAt(double bars, double quartersPerBar) {
    // Positions such as a third of a bar are not exact in binary, so a small error still counts as
    // whole.
    const auto isWhole = [](double count) { return std::abs(count - std::round(count)) < 0.01; };
    // Tested from strong to weak, because a bar line is a whole beat as well. In 4/4, a note at 2
    // gets 1.06, at 2.25 it gets 1, at 2.125 it gets 0.96 and at 2.0625 it gets 0.9.
    if (isWhole(bars)) return 1.06;
    if (isWhole(bars * quartersPerBar)) return 1;
    return isWhole(bars * quartersPerBar * 2) ? 0.96 : 0.9;
}

Phrase phraseOf(const Score& score, const Score::Section& section, const Score::Voice& voice,
                const Instrument& instrument, const fs::path& scratch) {
    Phrase phrase = voice.figureBars.empty() ? readNotation(score, section, voice, scratch)
                                             : playFigure(section, voice, instrument);
    for (Note& note : phrase) {
        note.key += voice.shift;
        if (note.key < instrument.lowest || note.key > instrument.highest) {
            fail("bar {}: key {} is outside the range {} to {}", static_cast<int>(note.start) + 1, note.key,
                 instrument.lowest, instrument.highest);
        }
        // With a voice force of 1 and a section of 4 bars going from 0.8 to 1.2, a note of
        // velocity 90 at bar 2 becomes 90 * 1 * 1.06, cut to 95.
        const double progress = note.start / static_cast<double>(section.bars.size());
        const double force = voice.force * std::lerp(section.firstForce, section.lastForce, progress) *
                             stressAt(note.start, score.quartersPerBar);
        // The floor is 1 because a velocity of 0 means note off in MIDI.
        note.velocity = std::clamp(static_cast<int>(note.velocity * force), 1, 127);
    }
    return phrase;
}

Sound mixBand(const Score& score, const Arrangement& arrangement) {
    Sampler sampler;
    Sound mix;
    for (const auto& [name, notes] : arrangement.notes) {
        const Score::Player& player = score.players.at(name);
        const Sound stem = sampler.play(*player.instrument, notes, player.pan);
        if (peakOf(stem) < gainOf(-90)) fail("{} makes no sound", name);
        // A level of -20 for a stem measured at -26 gives 6 decibels, about twice the amplitude.
        mixInto(mix, stem, gainOf(player.level - loudnessOf(stem)));
    }
    // The room is fed with the finished balance, so louder players also ring louder.
    mixInto(mix, reverberate(mix, score.roomSeconds), gainOf(score.roomLevel));
    return mix;
}

void finishEnding(Sound& song, Score::Ending ending, std::size_t barLine) {
    switch (ending) {
        case Score::Ending::Loops: foldIntoLoop(song, barLine); break;
        case Score::Ending::LeadsOn: song.resize(barLine); break;
        case Score::Ending::RingsOut:
            // Trimmed first, so that the fade falls on what can still be heard and not on the
            // faint tail.
            trimTail(song, RING_OUT_DECIBELS);
            fadeOut(song, RING_OUT_FADE_SECONDS);
            break;
    }
}

}  // namespace

Arrangement arrange(const Score& score, const fs::path& scratch) {
    Arrangement song;
    for (const char letter : score.order) {
        const Score::Section& section = score.sections.at(letter);
        for (const auto& entry : section.voices) {
            const std::string& player = entry.first;
            const Phrase phrase = within(fmt::format("section {}, {}", letter, player), [&] {
                return phraseOf(score, section, entry.second, *score.players.at(player).instrument, scratch);
            });
            for (Note note : phrase) {
                note.start = song.seconds + note.start * score.secondsPerBar;
                note.length *= score.secondsPerBar;
                // Leaves a gap before the next note, but takes no more than half: 0.5 seconds
                // become 0.488, and 0.01 become 0.005.
                note.length -= std::min(BREATH_SECONDS, note.length / 2);
                song.notes[player].push_back(note);
            }
        }
        // Advances by whole bars, not to the last note's end, so a note may ring on into the next
        // section.
        song.seconds += static_cast<double>(section.bars.size()) * score.secondsPerBar;
    }
    if (song.notes.empty()) fail("nobody plays");
    return song;
}

Sound perform(const Score& score, const Arrangement& arrangement) {
    Sound song = mixBand(score, arrangement);
    // The ending comes first, so that loudness is measured on what will be heard. The limiter
    // comes last, as the gain may lift peaks over the ceiling.
    finishEnding(song, score.ending, framesIn(arrangement.seconds));
    amplify(song, gainOf(SONG_LOUDNESS - loudnessOf(song)));
    limit(song, gainOf(SONG_CEILING));
    return song;
}

}  // namespace zumlet::bake
