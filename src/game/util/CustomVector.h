#pragma once

#include <algorithm>
#include <cmath>
#include <numbers>

namespace zumlet {

struct Direction {
    double vx = 0;
    double vy = 0;
};

/// The game's angles: degrees, 0 pointing up the screen and 90 to the right. Display objects turn in radians.
struct CustomVector {
    static constexpr double DEGREES_TO_RADIANS = 0.0174532925199433;
    static constexpr double RADIANS_TO_DEGREES = 180 / 3.1416;

    /// In (-90, 270].
    static double getRotation(double vx, double vy) { return std::atan2(vy, vx) * 180 / std::numbers::pi + 90; }

    static Direction getVectorFromRotation(double degrees) {
        return getVectorFromRads((degrees - 90) * DEGREES_TO_RADIANS);
    }

    /// Here 0 points to the right.
    static Direction getVectorFromRads(double angle) { return {std::cos(angle), std::sin(angle)}; }

    /// Wrapped by one turn at most, towards [-pi, pi].
    static constexpr double degreesToRadians(double degrees) {
        constexpr double pi = std::numbers::pi;
        const double radians = degrees * DEGREES_TO_RADIANS;
        if (radians > pi) return radians - 2 * pi;
        return radians < -pi ? radians + 2 * pi : radians;
    }

    static constexpr double radiansToDegrees(double radians) { return radians * RADIANS_TO_DEGREES; }

    static double getDistance(double vx, double vy) { return std::sqrt(vx * vx + vy * vy); }

    /// The nearest heading within 30 degrees of the horizontal, on the side that `degrees` (0 to 360) leans to.
    static constexpr double clampToSideDegrees(double degrees) {
        constexpr double SIDE_SECTOR = 30;
        const double side = degrees <= 180 ? 90 : 270;
        return std::clamp(degrees, side - SIDE_SECTOR, side + SIDE_SECTOR);
    }
};

}  // namespace zumlet
