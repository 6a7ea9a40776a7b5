/*
 * Arranges short scores in ABC notation and makes effects from short recipes, then checks notes,
 * timing, pitch and peak, or the message of a failure. The song tests go through `arranged`, which
 * puts a fixed header and a section A with two bars of chords before their text. The effect tests
 * call makeEffect directly.
 */
#include <gmock/gmock.h>

#include "bake/ScratchFolder.h"
#include "bake/sound/Effect.h"
#include "bake/sound/Song.h"

namespace zumlet::bake {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// Two bars of two seconds each. `rest` begins on line 11.
Arrangement arranged(const std::string& rest, const std::string& order = "A") {
    const ScratchFolder scratch;
    const std::string text = "X:1\nM:4/4\nL:1/4\nQ:1/4=120\nP:" + order +
                             "\nK:G\n%%player flute 0\n%%player cello -4 0 -1\nP:A\n%%chords G|C D/F#\n" + rest;
    return arrange(Score::parse(text), scratch.path());
}

template <typename Field>
std::vector<Field> each(const std::vector<Note>& notes, Field Note::*field) {
    // Copies one field out of the notes in their order, so that a whole voice can be compared as a
    // plain list.
    std::vector<Field> values;
    for (const Note& note : notes) values.push_back(note.*field);
    return values;
}

TEST(Songs, WrittenVoicesAreRepeatedBorrowedAndTransposed) {
    const auto song = arranged(
        "[V:flute] G>A F2|\n[V:flute] c2 z2|\nP:B\n%%like A\n%%borrow cello A flute -12\n%%transpose 2\n", "AB");
    EXPECT_EQ(song.seconds, 8);
    EXPECT_THAT(each(song.notes.at("flute"), &Note::key), ElementsAre(67, 69, 66, 72, 69, 71, 68, 74));
    EXPECT_THAT(each(song.notes.at("cello"), &Note::key), ElementsAre(57, 59, 56, 62));
    EXPECT_THAT(each(song.notes.at("cello"), &Note::start), ElementsAre(4, 4.75, 5, 6));
}

TEST(Songs, FiguresFollowTheChords) {
    // Digits are chord tones, counted from the bass note at or above E2: G gives 43, C gives 48
    // and D/F# gives 42. Each bar is divided evenly among its signs, so in 1-5. the dash stretches
    // the first note to one second. For the flute, a and c are the first and third chord tones
    // from C4 up, and x strikes all of them together.
    const auto song = arranged("%%play cello E2 1-5. 1313\n%%play flute C4 ac|x.\n");
    EXPECT_THAT(each(song.notes.at("cello"), &Note::key), ElementsAre(43, 50, 48, 52, 42, 54));
    EXPECT_NEAR(song.notes.at("cello")[0].length, 1, 0.02);
    EXPECT_THAT(each(song.notes.at("flute"), &Note::key), ElementsAre(62, 71, 60, 64, 67));
}

TEST(Songs, FaultsStopTheBakeAndSayWhereTheyAre) {
    // A3 leaves its bar a beat short, and a lone G4 fills one of the two bars of chords. B,4 is
    // key 59, too low for the flute.
    const std::pair<const char*, const char*> cases[] = {
        {"[V:flute] G4|A3|B4|\n", "section A, flute: Warning in line-char 11"},
        {"[V:flute] G4|\n", "section A, flute: 1 bars of notes against 2 of chords"},
        {"[V:flute] G4|B,4|\n", "section A, flute: bar 2: key 59 is outside"},
        {"[V:oboe] G4|G4|\n", "line 11: there is no %%player oboe"},
        {"%%chords Gx\n%%play flute C4 x\n", "unknown chord \"Gx\""},
        {"%%play flute C4 a?\n", "'?' means nothing"},
    };
    for (const auto& [text, reason] : cases) EXPECT_THAT(failureOf([&] { arranged(text); }), HasSubstr(reason));
}

TEST(Effects, ARecipeGivesItsPitchAndPeak) {
    const Sound sound = makeEffect("peak -6\nsine pitch=1000 for=0.5 fall=0\n");
    int cycles = 0;
    // Each cycle crosses zero upwards once, so 1000 Hz for half a second gives about 500. A peak
    // of -6 dB is an amplitude of about 0.501.
    for (std::size_t i = 1; i < sound.size(); ++i) cycles += sound[i - 1].left < 0 && sound[i].left >= 0;
    EXPECT_NEAR(cycles, 500, 2);
    EXPECT_NEAR(peakOf(sound), 0.5, 0.01);
}

TEST(Effects, FaultsStopTheBakeAndSayWhereTheyAre) {
    const std::pair<const char*, const char*> cases[] = {
        {"# a comment\nsine pich=440\n", "line 2: cannot use the setting \"pich\""},
        {"saw pitch=440>0\n", "line 1: 0 Hz is out of range"},
        {"kazoo notes=C4\n", "line 1: there is no instrument"},
        {"peak -3\n", "makes no sound"},
    };
    for (const auto& [text, reason] : cases) EXPECT_THAT(failureOf([&] { makeEffect(text); }), HasSubstr(reason));
}

}  // namespace
}  // namespace zumlet::bake
