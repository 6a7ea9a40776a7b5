/*
 * Turns a share of time into a share of the way with one formula per curve. Progress of 1 or more
 * ends at exactly 1, while negative progress is not clamped.
 */
#include "engine/display/Ease.h"

#include <cmath>
#include <numbers>

namespace zumlet {

double eased(Ease ease, double progress) {
    constexpr double PI = std::numbers::pi;
    constexpr double EXPO_HALVINGS = 10;
    if (progress >= 1) return 1;
    const double left = 1 - progress;
    switch (ease) {
        case Ease::Linear: break;
        // Dividing by 1 - 2^-10 stretches the curve to reach 1; without it the value would stop
        // near 0.999 and then jump.
        case Ease::OutExpo: return (1 - std::exp2(-EXPO_HALVINGS * progress)) / (1 - std::exp2(-EXPO_HALVINGS));
        case Ease::OutSine: return std::sin(progress * PI / 2);
        case Ease::InOutSine: return (1 - std::cos(progress * PI)) / 2;
        case Ease::OutCubic: return 1 - left * left * left;
        case Ease::InOutCubic: return progress < 0.5 ? 4 * progress * progress * progress : 1 - 4 * left * left * left;
    }
    return progress;
}

}  // namespace zumlet
