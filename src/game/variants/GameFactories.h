#pragma once

#include "game/core/Factories.h"

namespace zumlet {

/// Wires the application to the game's real screens and stages.
Factories gameFactories();

}  // namespace zumlet
