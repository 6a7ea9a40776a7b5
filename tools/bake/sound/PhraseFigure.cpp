/*
 * Expands a figure, a string of signs for each bar, into timed notes on the section's chords.
 * playFigure() divides a bar evenly among its signs, finds the chord under each and has keysOf()
 * turn sign and chord into keys. Ties and rests work through an index that marks which notes are
 * still held, and this carries across bar lines.
 */
#include "bake/sound/Chord.h"
#include "bake/sound/Phrase.h"

namespace zumlet::bake {
namespace {

constexpr int GHOST = 58;
constexpr int PLAIN = 88;
constexpr int ACCENT = 108;

// Signs other than the two marked strokes, letters and digits included, are played at the plain
// velocity.
int velocityOf(char sign) {
    return sign == 'X' ? ACCENT : sign == 'o' ? GHOST : PLAIN;
}
bool isStroke(char sign) {
    return sign == 'x' || sign == 'X' || sign == 'o';
}

// Strokes sound the whole chord, 'a' to 'h' pick its steps 0 to 7, and '<' leads in from a
// semitone below the next bar's bass.
std::vector<int> keysOf(char sign, const Chord& chord, const Chord& next, int floor) {
    if (isStroke(sign)) {
        std::vector<int> keys;
        for (int step = 0; step < chord.size(); ++step) keys.push_back(chord.stepFrom(step, floor));
        return keys;
    }
    if (sign >= 'a' && sign <= 'h') return {chord.stepFrom(sign - 'a', floor)};
    switch (sign) {
        case '1': return {chord.bassFrom(floor)};
        case '3': return {chord.toneAboveBass(1, floor)};
        case '5': return {chord.toneAboveBass(2, floor)};
        case '7': return {chord.toneAboveBass(3, floor)};
        case '8': return {chord.bassFrom(floor) + 12};
        case 't': return {chord.toneAboveBass(1, floor) + 12};
        case 'p': return {chord.bassFrom(floor), chord.toneAboveBass(2, floor)};
        case '<': return {next.bassFrom(floor) - 1};
        default: fail("'{}' means nothing in a figure", sign);
    }
}

// Figure bars repeat in turn, and a last figure bar, when given, replaces the closing one. Two
// figure bars over five bars give 0, 1, 0, 1 and then the last figure. Without such a replacement
// there must be at least one figure bar.
const std::string& signsOfBar(const Score::Section& section, const Score::Voice& voice, std::size_t bar) {
    if (bar + 1 == section.bars.size() && !voice.lastFigureBar.empty()) return voice.lastFigureBar;
    return voice.figureBars[bar % voice.figureBars.size()];
}

}  // namespace

Phrase playFigure(const Score::Section& section, const Score::Voice& voice, const Instrument& instrument) {
    Phrase phrase;
    // The notes from this index on are still held.
    std::size_t held = 0;
    for (std::size_t bar = 0; bar < section.bars.size(); ++bar) {
        const std::string& signs = signsOfBar(section, voice, bar);
        const auto& symbols = section.bars[bar];
        // The final bar looks ahead to the section's first chord. Each bar needs at least one
        // chord symbol.
        const Chord next(section.bars[(bar + 1) % section.bars.size()][0], section.transposition);
        const double length = 1 / static_cast<double>(signs.size());
        for (std::size_t step = 0; step < signs.size(); ++step) {
            const char sign = signs[step];
            if (sign == '-') {
                // A tie adds this bar's step length to the whole chord held, even if that was
                // struck in a bar with a different number of signs.
                for (std::size_t i = held; i < phrase.size(); ++i) phrase[i].length += length;
                continue;
            }
            // Set before the rest is handled, so that a '-' after a '.' lengthens nothing.
            held = phrase.size();
            if (sign == '.') continue;
            if (instrument.isDrum() && !isStroke(sign)) fail("a drum cannot play '{}'", sign);
            // Spreads the symbols over the signs by integer division: with 8 signs and 2 chords,
            // steps 0 to 3 take the first and 4 to 7 the second.
            const Chord chord(symbols[step * symbols.size() / signs.size()], section.transposition);
            const double start = static_cast<double>(bar) + static_cast<double>(step) * length;
            const auto keys =
                instrument.isDrum() ? std::vector{instrument.lowest} : keysOf(sign, chord, next, voice.figureFloor);
            for (const int key : keys) phrase.push_back({start, length, key, velocityOf(sign)});
        }
    }
    return phrase;
}

}  // namespace zumlet::bake
