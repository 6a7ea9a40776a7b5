#pragma once

#include <pugixml.hpp>

namespace zumlet::bake {

/// Turns an animated drawing into the still one at `time`: each animation element is applied to its parent and
/// removed. Those that give no duration last `defaultDuration`.
void freezeAnimations(pugi::xml_node root, double time, double defaultDuration);

}  // namespace zumlet::bake
