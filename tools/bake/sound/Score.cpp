/*
 * Turns a song's text into a Score, one line at a time. Score::parse() hands the lines in file
 * order to a ScoreReader, which sends each to the handler for directives, notes or fields, and
 * finish() then checks the whole and gives it away. The handlers share one state: while _section
 * is null they fill in the header, and after that they write to the section that it points to.
 * Order therefore matters: the order of play comes before the sections, and a section before
 * another one that copies or borrows from it.
 */
#include "bake/sound/Score.h"

#include "bake/jobs/Job.h"
#include "bake/sound/Words.h"

namespace zumlet::bake {
namespace {

/// The words after a directive's name.
class Arguments {
public:
    explicit Arguments(const std::string& line) : _words(words::split(line)) {}

    // Hands out the next word and fails when none is left. The error quotes word 0, the directive
    // itself.
    const std::string& word() {
        if (isDone()) fail("{} needs more words", _words[0]);
        return _words[_next++];
    }
    double number() { return words::number(word()); }
    double numberOr(double fallback) { return isDone() ? fallback : number(); }
    bool isDone() const { return _next == _words.size(); }
    // Joins the remaining words with single blanks, so a longer gap shrinks to one. At least one
    // word must be left.
    std::string rest() {
        std::string text = word();
        while (!isDone()) text += " " + word();
        return text;
    }

private:
    std::vector<std::string> _words;
    // Starts behind word 0, which is the directive's own name, such as "%%room".
    std::size_t _next = 1;
};

/// "6/8" as 3 quarter notes.
double quartersIn(const std::string& fraction) {
    const auto terms = words::split(fraction, "/");
    if (terms.size() != 2) fail("\"{}\" is not a fraction", fraction);
    return 4 * words::number(terms[0]) / words::number(terms[1]);
}

class ScoreReader {
public:
    // Directives are tested first, because they begin with the '%' of a comment too. Comments and
    // empty lines are passed over but still count in `index`.
    void read(std::size_t index, const std::string& line) {
        if (line.starts_with("%%")) {
            readDirective(line);
        } else if (line.starts_with("[V:")) {
            readNotation(index, line);
        } else if (line.size() > 2 && line[1] == ':') {
            readField(index, line);
        } else if (!line.empty() && line[0] != '%') {
            fail("a line of notes begins with [V:player]");
        }
    }

    Score finish() {
        // A bar lasts 0 seconds when Q: is missing, and also when Q: comes before M:, since
        // readTempo() then works with a bar of 0 quarters. One test covers both.
        if (_score.secondsPerBar <= 0 || _score.order.empty()) fail("the header needs M:, Q: and P:, in this order");
        // Only sections that are played need chords.
        for (const char name : _score.order) {
            if (sectionNamed(name).bars.empty()) fail("section {} has no chords", name);
        }
        return std::move(_score);
    }

private:
    void readField(std::size_t index, const std::string& line) {
        const std::string value = line.substr(2);
        // The first P: gives the order of play, and each later one opens a section. The value is
        // not trimmed, so a later "P: A" fails because of its blank.
        if (line[0] == 'P' && _score.order.empty()) {
            _score.order = value;
        } else if (line[0] == 'P') {
            if (value.size() != 1 || _score.sections.contains(value[0])) fail("a section needs a letter of its own");
            // This pointer stays good while more sections are added, as a std::map does not move
            // its elements.
            _section = &_score.sections[value[0]];
            _written.clear();
        } else {
            if (_section) fail("{}: belongs in the header", line[0]);
            if (line[0] == 'M') _score.quartersPerBar = quartersIn(value);
            if (line[0] == 'Q') readTempo(value);
            _score.header[index] = line;
        }
    }

    void readTempo(const std::string& tempo) {
        const auto sides = words::split(tempo, "=");
        if (sides.size() != 2) fail("a tempo is written like 1/4=120");
        // Bar length over beat length gives the beats in a bar, and 60 over the tempo gives the
        // seconds in a beat. With M:6/8 and Q:3/8=80 that is 3 / 1.5 * 60 / 80 = 1.5 seconds.
        _score.secondsPerBar = _score.quartersPerBar / quartersIn(sides[0]) * 60 / words::number(sides[1]);
    }

    void readNotation(std::size_t index, const std::string& line) {
        const std::size_t end = line.find(']');
        if (end == std::string::npos) fail("[V: is not closed");
        const std::string name = line.substr(3, end - 3);
        // A player's first line in a section starts a new voice, in place of one that "like"
        // brought in. Later lines add to it.
        Score::Voice*& voice = _written[name];
        if (!voice) {
            voice = &newVoice(name);
            voice->shift = 12 * _score.players.at(name).octaves;
        }
        // Blanks in place of the name keep abc2midi's columns right.
        voice->notationByLine[index] = std::string(end + 1, ' ') + line.substr(end + 1);
    }

    void readDirective(const std::string& line) {
        // Without a blank, find() gives npos and the count reaches past the end, so the name is
        // the whole rest of the line.
        const std::string name = line.substr(2, line.find(' ') - 2);
        Arguments arguments(line);
        if (_section) {
            readSectionDirective(name, arguments);
        } else {
            readSongDirective(name, arguments);
        }
        // The handlers take only the words that they know, so a surplus word shows up here.
        if (!arguments.isDone()) fail("%%{} has too many words", name);
    }

    void readSongDirective(const std::string& name, Arguments& arguments) {
        if (name == "player") {
            const std::string player = arguments.word();
            // "lute.2" plays the instrument "lute", so several players can share one. The full
            // name stays the key.
            const Instrument& instrument = Instrument::named(player.substr(0, player.find('.')));
            // A braced list is evaluated from left to right, which is what makes the words come
            // out as level, pan and octaves. A pan of -50 becomes -0.5.
            _score.players[player] = {&instrument, arguments.number(), arguments.numberOr(0) / 100,
                                      static_cast<int>(arguments.numberOr(0))};
        } else if (name == "room") {
            _score.roomSeconds = arguments.number();
            _score.roomLevel = arguments.number();
            if (_score.roomSeconds <= 0) fail("a room rings for more than 0 seconds");
        } else if (name == "leadson") {
            _score.ending = Score::Ending::LeadsOn;
        } else if (name == "ringsout") {
            _score.ending = Score::Ending::RingsOut;
        } else {
            fail("%%{} is unknown in the header", name);
        }
    }

    void readSectionDirective(const std::string& name, Arguments& arguments) {
        if (name == "chords") {
            readChords(arguments.rest());
        } else if (name == "play") {
            readFigure(arguments);
        } else if (name == "like") {
            *_section = sectionNamed(arguments.word()[0]);
            // The copy has replaced the section's voices, so the old pointers would lead to voices
            // that are gone.
            _written.clear();
        } else if (name == "borrow") {
            readBorrowing(arguments);
        } else if (name == "tacet") {
            while (!arguments.isDone()) silence(arguments.word());
        } else if (name == "transpose") {
            _section->transposition = static_cast<int>(arguments.number());
        } else if (name == "force") {
            _section->firstForce = arguments.number();
            _section->lastForce = arguments.numberOr(_section->firstForce);
        } else {
            fail("%%{} is unknown in a section", name);
        }
    }

    // "Am F | C" gives the bars {Am, F} and {C}. Bar lines at either end add no bar, but "C | | G"
    // fails on the blank between the two.
    void readChords(const std::string& text) {
        _section->bars.clear();
        for (const auto& bar : words::split(text, "|")) {
            _section->bars.push_back(words::split(bar));
            if (_section->bars.back().empty()) fail("a bar has no chord");
        }
    }

    void readFigure(Arguments& arguments) {
        const std::string player = arguments.word();
        Score::Voice& voice = newVoice(player);
        // Drums have no floor, so their figure follows the name at once. at() relies on newVoice()
        // having checked the player.
        if (!_score.players.at(player).instrument->isDrum()) voice.figureFloor = words::key(arguments.word());
        voice.figureBars = words::split(arguments.word(), "|");
        if (voice.figureBars.empty()) fail("the figure is empty");
        if (!arguments.isDone()) voice.lastFigureBar = arguments.word();
    }

    void readBorrowing(Arguments& arguments) {
        const std::string player = arguments.word();
        const auto& voices = sectionNamed(arguments.word()[0]).voices;
        const auto lender = voices.find(arguments.word());
        if (lender == voices.end()) fail("that player has nothing to lend in that section");
        // Copied before newVoice() empties the player's entry, which is the lender's own when a
        // player borrows from itself within a section.
        Score::Voice voice = lender->second;
        // The shift adds to the lender's, while the force replaces it: a voice shifted by 12 and
        // borrowed with -5 ends at 7.
        voice.shift += static_cast<int>(arguments.numberOr(0));
        voice.force = arguments.numberOr(1);
        newVoice(player) = std::move(voice);
    }

    void silence(const std::string& player) {
        if (_section->voices.erase(player) == 0) fail("{} is not playing", player);
        // Without this, a later [V:] line would write to the erased voice.
        _written.erase(player);
    }

    // Gives the player an empty voice in this section and drops what was there.
    Score::Voice& newVoice(const std::string& player) {
        if (!_section) fail("notes belong in a section");
        if (!_score.players.contains(player)) fail("there is no %%player {}", player);
        return _section->voices[player] = {};
    }

    const Score::Section& sectionNamed(char name) const {
        if (!_score.sections.contains(name)) fail("there is no section {}", name);
        return _score.sections.at(name);
    }

    Score _score;
    Score::Section* _section = nullptr;
    /// The voices begun in this section, which further lines continue.
    std::map<std::string, Score::Voice*> _written;
};

}  // namespace

Score Score::parse(const std::string& text) {
    ScoreReader reader;
    const auto lines = words::lines(text);
    for (std::size_t index = 0; index < lines.size(); ++index) {
        // Errors count lines from 1, the maps in the Score from 0.
        within(fmt::format("line {}", index + 1), [&] { reader.read(index, lines[index]); });
    }
    return reader.finish();
}

}  // namespace zumlet::bake
