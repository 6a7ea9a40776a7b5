#pragma once

#include <cstdint>
#include <span>
#include <string_view>

namespace zumlet {

/// The bytes of a file that is linked into the program (fonts, particle configurations, splashes, the menu's skin),
/// by its name in build/builtin/, such as "font_plain.xml". An unknown name is logged and gives no bytes.
std::span<const std::uint8_t> builtInFile(std::string_view fileName);

}  // namespace zumlet
