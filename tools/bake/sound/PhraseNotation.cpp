/*
 * Turns a voice written in ABC notation into notes by way of a MIDI file. soloTune() builds a tune
 * with the header, the one voice and a closing marker note, abc2midi converts it, and MidiReader
 * collects the notes. readNotation() then changes quarter notes to bars, transposes, and checks
 * the length by where the marker starts before removing it. A complaint from abc2midi stops the
 * work before the MIDI file is read.
 */
#include <cmath>

#include "bake/jobs/Files.h"
#include "bake/jobs/Process.h"
#include "bake/sound/Phrase.h"

namespace zumlet::bake {
namespace {

/// Reads the one-track MIDI files that abc2midi writes for a single voice.
class MidiReader {
public:
    explicit MidiReader(std::string bytes) : _bytes(std::move(bytes)) {}

    /// Timed in quarter notes, in the order in which they start.
    std::vector<Note> notes() {
        _position = DIVISION_AT;
        // Read in its own statement because the operands of | have no fixed order of evaluation,
        // and the high byte comes first in the file.
        const int high = byte();
        _ticksPerQuarter = high << 8 | byte();
        for (_position = EVENTS_AT; _position < _bytes.size();) readEvent();
        return _notes;
    }

private:
    static constexpr std::size_t DIVISION_AT = 12;
    // Skips the 14 bytes of the file header and the 8 that open the track.
    static constexpr std::size_t EVENTS_AT = 22;
    enum Status { NoteOff = 0x80, NoteOn = 0x90, Program = 0xc0, Pressure = 0xd0, Meta = 0xff };

    // The cast keeps bytes above 127 from turning negative, and at() throws if the file ends in
    // the middle of an event.
    int byte() { return static_cast<unsigned char>(_bytes.at(_position++)); }

    // Seven bits per byte, the top bit meaning that more follow: 0x81 0x48 gives 1 * 128 + 72 =
    // 200.
    int quantity() {
        for (int value = 0;;) {
            const int next = byte();
            value = value << 7 | (next & 0x7f);
            if (next < 0x80) return value;
        }
    }

    // Expects a status byte in front of each event. Skipped events must still be read to their
    // exact length, or the next one would start in the wrong place: program and pressure events
    // have one data byte, and meta events carry their own length.
    void readEvent() {
        _tick += quantity();
        const int status = byte();
        const int first = byte();
        const int kind = status & 0xf0;
        if (status == Meta) {
            const int length = quantity();
            _position += length;
        } else if (kind != Program && kind != Pressure) {
            const int second = byte();
            // A strike with velocity 0 is a release in MIDI, and both reach press() as velocity 0.
            if (kind == NoteOn || kind == NoteOff) press(first, kind == NoteOn ? second : 0);
        }
    }

    void press(int key, int velocity) {
        // abc2midi strikes every note one tick late.
        const double now = (velocity > 0 ? _tick - 1 : _tick) / _ticksPerQuarter;
        // A note is stored with length 0 when struck and gets its length on release, found through
        // `_held`. At 480 ticks per quarter, a strike at tick 481 and a release at 960 give start
        // 1 and length 1. Releasing a key that is not held does nothing.
        if (velocity > 0) {
            _held[key] = _notes.size();
            _notes.push_back({now, 0, key, velocity});
        } else if (const auto held = _held.extract(key)) {
            _notes[held.mapped()].length = now - _notes[held.mapped()].start;
        }
    }

    std::string _bytes;
    std::size_t _position = 0;
    double _ticksPerQuarter = 0;
    int _tick = 0;
    std::vector<Note> _notes;
    std::map<int, std::size_t> _held;
};

/// The voice alone, each line where it is in the song so that abc2midi's messages point at it. One more note at the
/// end shows how long the voice is, closing rests included.
std::string soloTune(const Score& score, const Score::Voice& voice) {
    auto lines = score.header;
    for (const char* playAsWritten : {"%%MIDI nobeataccents", "%%MIDI chordattack 0", "%%MIDI ratio 3 1"}) {
        // These take the three line numbers after the header's last. The insert below keeps
        // existing entries, so the voice's own lines must lie beyond them.
        lines.emplace(lines.rbegin()->first + 1, playAsWritten);
    }
    lines.insert(voice.notationByLine.begin(), voice.notationByLine.end());
    std::string tune;
    for (std::size_t index = 0; index <= lines.rbegin()->first; ++index) {
        // Gaps become ABC comments, which hold the line numbers in place without adding music.
        tune += (lines.contains(index) ? lines[index] : "%") + "\n";
    }
    return tune + "C\n";
}

}  // namespace

Phrase readNotation(const Score& score, const Score::Section& section, const Score::Voice& voice,
                    const fs::path& scratch) {
    // The file names are fixed, so calls that run at the same time need separate scratch
    // directories.
    const fs::path tune = scratch / "voice.abc";
    const fs::path midi = scratch / "voice.mid";
    writeFile(tune, soloTune(score, voice));
    const std::string printed = runProgram({"abc2midi", tune, "-o", midi});
    // A failed find gives npos, the largest value, so the minimum is the first complaint, or npos
    // when there is none.
    const std::size_t complaint = std::min(printed.find("Warning"), printed.find("Error"));
    if (complaint != std::string::npos)
        fail("{}", printed.substr(complaint, printed.find('\n', complaint) - complaint));

    Phrase phrase = MidiReader(readFile(midi)).notes();
    for (Note& note : phrase) {
        note.start /= score.quartersPerBar;
        note.length /= score.quartersPerBar;
        note.key += section.transposition;
    }
    constexpr double TOLERANCE = 0.004;
    // The marker is the last note to start, and its start is the voice's length: in a metre of 3
    // quarters, quarter 12 means 4 bars. The tolerance absorbs rounding to ticks.
    const double bars = phrase.empty() ? 0 : phrase.back().start;
    if (std::abs(bars - static_cast<double>(section.bars.size())) > TOLERANCE) {
        fail("{:.3g} bars of notes against {} of chords", bars, section.bars.size());
    }
    phrase.pop_back();
    return phrase;
}

}  // namespace zumlet::bake
