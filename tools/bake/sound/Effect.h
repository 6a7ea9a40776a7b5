#pragma once

#include <string>

#include "bake/sound/Sound.h"

namespace zumlet::bake {

/// Makes the effect that a recipe describes. Throws, naming the line, on a fault in it.
Sound makeEffect(const std::string& recipe);

}  // namespace zumlet::bake
