#pragma once

#include "bake/pictures/Bitmap.h"
#include "bake/stages/FlightPath.h"

namespace zumlet::bake {

/// Each path over a small screen: a green dot at its start, white ones at its steps and red ones at its commands.
Bitmap plotPaths(const std::map<std::string, FlightPath>& paths, double zoom);

}  // namespace zumlet::bake
