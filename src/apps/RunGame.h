#pragma once

#include <cstdlib>

#include "engine/sdl/SdlHost.h"
#include "game/core/BuiltIn.h"
#include "game/core/Main.h"
#include "game/variants/GameFactories.h"

namespace zumlet {

/// Opens the window and runs a variant of the game in it until the player leaves. Returns the program's exit status.
template <typename Variant>
int runGame() {
    const auto host = SdlHost::open({.title = "Zumlet", .iconPng = builtInFile("icon.png")});
    if (!host) return EXIT_FAILURE;
    Main::launch<Variant>(*host, gameFactories())->run();
    return EXIT_SUCCESS;
}

}  // namespace zumlet
