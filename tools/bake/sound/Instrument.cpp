/*
 * Looks up instruments and drums by name in a fixed table of sound bank presets. Melodic entries
 * are written out in full and leave the bank at 0, while drum() builds entries for the bank of
 * kits. The lookup walks the table in order and hands out a reference into it, so nothing is
 * copied or allocated. The table is constant and lives as long as the program, and callers may
 * therefore keep a pointer to an entry.
 */
#include "bake/sound/Instrument.h"

#include "bake/jobs/Job.h"

namespace zumlet::bake {
namespace {

// Kits are told apart by program number inside the bank Instrument::KITS, so 48 here is a kit
// while 48 in a melodic entry is "strings".
constexpr int STANDARD_KIT = 0;
constexpr int ORCHESTRA_KIT = 48;

// The one key serves as both lowest and highest, which lets callers read a drum's key from
// `lowest`. The bank set here is what makes isDrum() true: "snare" becomes program 0, keys 38 to
// 38, bank 128.
constexpr Instrument drum(std::string_view name, int kit, int key) {
    return {name, kit, key, key, Instrument::KITS};
}

/// Name, General MIDI program, lowest and highest key (middle C is 60).
constexpr Instrument INSTRUMENTS[] = {
    {"piano", 0, 21, 108},
    {"epiano", 4, 28, 103},
    {"harpsichord", 6, 29, 89},
    {"clavinet", 7, 29, 88},
    {"celesta", 8, 60, 108},
    {"glockenspiel", 9, 77, 108},
    {"musicbox", 10, 60, 108},
    {"vibraphone", 11, 53, 89},
    {"marimba", 12, 36, 96},
    {"xylophone", 13, 65, 108},
    {"bells", 14, 60, 79},
    {"organ", 18, 36, 96},
    {"pipeorgan", 19, 36, 96},
    {"accordion", 21, 53, 93},
    {"harmonica", 22, 60, 96},
    {"guitar", 24, 40, 83},
    {"steelguitar", 25, 40, 83},
    {"mutedguitar", 28, 38, 83},
    {"rockguitar", 29, 38, 86},
    {"uprightbass", 32, 28, 55},
    {"bass", 33, 23, 55},
    {"pickedbass", 34, 23, 55},
    {"fretless", 35, 23, 55},
    {"slapbass", 36, 23, 55},
    {"synthbass", 38, 23, 60},
    {"violin", 40, 55, 105},
    {"cello", 42, 36, 81},
    {"contrabass", 43, 24, 55},
    {"tremolo", 44, 36, 96},
    {"pizzicato", 45, 28, 96},
    {"harp", 46, 24, 103},
    {"timpani", 47, 36, 60},
    {"strings", 48, 24, 96},
    {"slowstrings", 49, 24, 96},
    {"choir", 52, 40, 81},
    {"oohs", 53, 40, 81},
    {"trumpet", 56, 54, 86},
    {"trombone", 57, 40, 74},
    {"tuba", 58, 26, 65},
    {"mutedtrumpet", 59, 54, 84},
    {"horns", 60, 35, 77},
    {"brass", 61, 40, 84},
    {"altosax", 65, 49, 81},
    {"oboe", 68, 58, 91},
    {"coranglais", 69, 52, 83},
    {"bassoon", 70, 34, 75},
    {"clarinet", 71, 50, 91},
    {"piccolo", 72, 74, 108},
    {"flute", 73, 60, 96},
    {"recorder", 74, 60, 98},
    {"panflute", 75, 60, 96},
    {"whistle", 78, 72, 96},
    {"ocarina", 79, 60, 89},
    {"square", 80, 36, 96},
    {"saw", 81, 36, 96},
    {"pad", 89, 36, 84},
    {"banjo", 105, 48, 81},
    {"kalimba", 108, 48, 96},
    {"steeldrum", 114, 60, 88},
    {"taiko", 116, 36, 60},
    drum("kick", STANDARD_KIT, 36),
    drum("snare", STANDARD_KIT, 38),
    drum("rim", STANDARD_KIT, 37),
    drum("clap", STANDARD_KIT, 39),
    drum("hat", STANDARD_KIT, 42),
    drum("openhat", STANDARD_KIT, 46),
    drum("lowtom", STANDARD_KIT, 43),
    drum("hightom", STANDARD_KIT, 48),
    drum("crash", STANDARD_KIT, 49),
    drum("ride", STANDARD_KIT, 51),
    drum("tambourine", STANDARD_KIT, 54),
    drum("cowbell", STANDARD_KIT, 56),
    drum("bongo", STANDARD_KIT, 60),
    drum("conga", STANDARD_KIT, 63),
    drum("lowconga", STANDARD_KIT, 64),
    drum("shaker", STANDARD_KIT, 70),
    drum("guiro", STANDARD_KIT, 73),
    drum("woodblock", STANDARD_KIT, 76),
    drum("triangle", STANDARD_KIT, 81),
    drum("bassdrum", ORCHESTRA_KIT, 36),
    drum("fielddrum", ORCHESTRA_KIT, 38),
    drum("cymbals", ORCHESTRA_KIT, 57),
};

}  // namespace

// Names must match exactly, including case. A linear search is enough for a table this small, and
// if a name were entered twice the earlier entry would win.
const Instrument& Instrument::named(std::string_view name) {
    for (const Instrument& instrument : INSTRUMENTS) {
        if (instrument.name == name) return instrument;
    }
    fail("there is no instrument \"{}\"", name);
}

}  // namespace zumlet::bake
