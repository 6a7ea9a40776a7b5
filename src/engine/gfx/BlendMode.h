#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace zumlet {

enum class BlendMode : std::uint8_t {
    Inherit,  ///< As the parent; at the root, normal.
    Normal,
    Add,
    Multiply,
    Screen,
    Erase  ///< Cuts the picture's shape out of what lies beneath; on the screen that shows as black.
};

/// "normal", "add", "multiply", "screen" or "erase".
std::optional<BlendMode> blendModeNamed(std::string_view name);

}  // namespace zumlet
