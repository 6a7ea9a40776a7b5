#pragma once

#include <string_view>

#include "engine/display/Container.h"

namespace zumlet {

/// Pictures of the keys, for those who play at a keyboard.
struct KeyHints {
    /// Adds the picture with its middle at that point. It is hidden on a device without a keyboard.
    static Node& add(Container& parent, std::string_view picture, Point centre);
};

}  // namespace zumlet
