#pragma once

#include <cstdlib>

#include "engine/sdl/SdlHost.h"
#include "game/core/BuiltIn.h"
#include "game/core/Main.h"
#include "game/variants/GameFactories.h"

namespace zumlet {

/// Opens the window and runs a variant of the game in it until the player leaves. Returns the program's exit status.
/// A phone's variant takes the whole display, as an app does there.
template <typename Variant>
int runGame(bool wholeDisplay = false) {
    const auto host =
        SdlHost::open({.title = "Zumlet", .iconPng = builtInFile("icon.png"), .wholeDisplay = wholeDisplay});
    if (!host) return EXIT_FAILURE;
    Main::launch<Variant>(*host, gameFactories())->run();
    return EXIT_SUCCESS;
}

}  // namespace zumlet
