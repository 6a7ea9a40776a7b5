#pragma once

#include <string>

#include "Dice.h"
#include "harness/GameHarness.h"

namespace zumlet {

/// The build and the device that one session plays on.
struct Setup {
    enum class Variant { Desktop, Mobile, Store, StoreWithAdverts };

    /// Seeds that follow each other take the variants in turn; the rest is left to the dice.
    static Setup choose(std::uint64_t seed, Dice& dice, bool draws);

    bool isStore() const { return variant == Variant::Store || variant == Variant::StoreWithAdverts; }

    /// Starts the game, and leaves it before its first frame. A store build's services are at that address.
    void launch(GameHarness& harness, const std::string& servicesAddress) const;
    std::string describe() const;

    Variant variant = Variant::Desktop;
    bool isOUYA = false;
    bool highDetail = true;
    bool signedIn = false;  ///< In a run before this session's, to a store build's boards.
    TestHostOptions host;
};

}  // namespace zumlet
