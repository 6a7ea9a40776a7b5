#pragma once

#include <string_view>

namespace zumlet::bake {

/// A preset of the sound bank and the keys that it may play. A drum is one key of a kit.
struct Instrument {
    static constexpr int KITS = 128;

    std::string_view name;
    int program;
    int lowest;
    int highest;
    int bank = 0;

    /// Throws when there is none of that name.
    static const Instrument& named(std::string_view name);

    bool isDrum() const { return bank == KITS; }
};

/// One stroke of an instrument, timed in seconds.
struct Note {
    double start;
    double length;
    int key;
    int velocity;
};

}  // namespace zumlet::bake
