#pragma once

#include <nlohmann/json_fwd.hpp>

#include "game/data/LevelRecords.h"

namespace zumlet {

/// Turns a parsed level file into records, scaled for the running screen and frame rate. A bad item is logged and left
/// out. No file at all is a stage without items.
LevelItems readLevelFile(const nlohmann::json* file, int level);

}  // namespace zumlet
