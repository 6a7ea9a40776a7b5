#pragma once

#include <cmath>
#include <complex>
#include <numbers>

namespace zumlet::bake {

/// A place or an offset on the screen: the real part is x and the imaginary part y, which grows downward.
using Point = std::complex<double>;

inline constexpr double SCREEN_WIDTH = 1280;
inline constexpr double SCREEN_HEIGHT = 720;
inline constexpr double FRAMES_PER_SECOND = 60;

/// Multiplying by this turns a point clockwise.
inline Point turnBy(double degrees) {
    return std::polar(1.0, degrees * std::numbers::pi / 180);
}

inline bool isOnScreen(Point point) {
    return point.real() > 0 && point.real() < SCREEN_WIDTH && point.imag() > 0 && point.imag() < SCREEN_HEIGHT;
}

}  // namespace zumlet::bake
