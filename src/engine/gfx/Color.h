/*
 * Splits a packed colour into channels from 0 to 255; whatever lies above the low 24 bits is
 * ignored.
 */
#pragma once

#include <cstdint>

namespace zumlet {

/// 0xRRGGBB.
using Color = std::uint32_t;

constexpr int redOf(Color color) {
    return static_cast<int>(color >> 16 & 0xFF);
}
constexpr int greenOf(Color color) {
    return static_cast<int>(color >> 8 & 0xFF);
}
constexpr int blueOf(Color color) {
    return static_cast<int>(color & 0xFF);
}

}  // namespace zumlet
