#pragma once

#include <algorithm>
#include <initializer_list>
#include <utility>

/// What a stage's author must know of the game's enemy tables. tests/content/tables holds the two together.
namespace zumlet::bake {

constexpr bool isWithinAny(int number, std::initializer_list<std::pair<int, int>> ranges) {
    return std::ranges::any_of(ranges, [=](auto range) { return number >= range.first && number <= range.second; });
}

constexpr bool isEnemyKind(int kind) {
    return isWithinAny(
        kind, {{0, 5}, {10, 23}, {31, 34}, {40, 44}, {50, 56}, {60, 60}, {900, 903}, {1011, 1014}, {1020, 1023}});
}

/// Flies its path as timed, nose first, and never fires.
inline constexpr int DEFAULT_PRESET = 901;

constexpr bool keepsPathTiming(int preset) {
    return isWithinAny(preset, {{100, 107}, {200, 208}, {210, 217}, {219, 228}, {900, 901}});
}

/// This much more than a preset is that preset at the kind's own speed.
inline constexpr int AT_KIND_SPEED = 1000;

constexpr bool isPursuer(int preset) {
    return isWithinAny(preset % AT_KIND_SPEED, {{500, 509}});
}

constexpr bool isPreset(int preset) {
    const int row = preset > AT_KIND_SPEED ? preset - AT_KIND_SPEED : preset;
    return keepsPathTiming(row) ||
           isWithinAny(row, {{1, 6}, {10, 25}, {40, 46}, {50, 56}, {120, 121}, {140, 141}, {218, 218}, {500, 509}});
}

}  // namespace zumlet::bake
