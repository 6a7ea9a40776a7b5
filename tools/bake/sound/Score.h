#pragma once

#include <map>
#include <string>
#include <vector>

#include "bake/sound/Instrument.h"

namespace zumlet::bake {

/// A song as its ABC file gives it: a band, sections, and the order in which they are played.
/// content/sounds/README.md describes the format.
struct Score {
    enum class Ending { Loops, LeadsOn, RingsOut };

    struct Player {
        const Instrument* instrument;
        double level;
        double pan;
        int octaves;
    };

    /// What one player does in one section: either lines of ABC, or a figure played on the section's chords.
    struct Voice {
        std::map<std::size_t, std::string> notationByLine;
        std::vector<std::string> figureBars;
        std::string lastFigureBar;
        int figureFloor = 0;
        int shift = 0;
        double force = 1;
    };

    struct Section {
        // The chord symbols of each bar, which share it equally.
        std::vector<std::vector<std::string>> bars;
        std::map<std::string, Voice> voices;
        int transposition = 0;
        double firstForce = 1;
        double lastForce = 1;
    };

    /// Throws, naming the line, on anything that it does not understand.
    static Score parse(const std::string& text);

    /// The fields that abc2midi needs, by line index.
    std::map<std::size_t, std::string> header;
    double quartersPerBar = 0;
    double secondsPerBar = 0;
    Ending ending = Ending::Loops;
    double roomSeconds = 1.6;
    double roomLevel = -10;
    std::map<std::string, Player> players;
    std::map<char, Section> sections;
    std::string order;
};

}  // namespace zumlet::bake
