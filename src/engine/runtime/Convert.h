#pragma once

#include <cmath>
#include <limits>

namespace zumlet {

/// Towards zero. What is not a finite number gives 0; what is beyond the range of int gives its nearest end.
constexpr int truncate(double value) {
    constexpr int lowest = std::numeric_limits<int>::min();
    constexpr int highest = std::numeric_limits<int>::max();
    constexpr double infinity = std::numeric_limits<double>::infinity();
    if (value > lowest && value < highest) return static_cast<int>(value);
    if (value >= highest && value < infinity) return highest;
    if (value <= lowest && value > -infinity) return lowest;
    return 0;
}

/// To the nearest integer, halves towards positive infinity; otherwise as `truncate`.
inline int roundHalfUp(double value) {
    return truncate(std::floor(value + 0.5));
}

}  // namespace zumlet
