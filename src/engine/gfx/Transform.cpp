/*
 * Inverts affine maps and combines rectangles, in plain arithmetic on values with no shared state.
 */
#include "engine/gfx/Transform.h"

namespace zumlet {

Transform Transform::inverse() const {
    const double determinant = a * d - b * c;
    // The NaN offsets make every mapped point NaN, and range comparisons with NaN are false.
    if (determinant == 0) return {0, 0, 0, 0, NAN, NAN};
    return {d / determinant,
            -b / determinant,
            -c / determinant,
            a / determinant,
            (c * ty - d * tx) / determinant,
            (b * tx - a * ty) / determinant};
}

// `from` must have a width and a height, as both are divided by. Laying x from 10 to 30 over 0 to
// 40 gives a scale of 2 and an offset of -20.
Transform mapping(const Rect& from, const Rect& to) {
    const double scaleX = to.width / from.width;
    const double scaleY = to.height / from.height;
    return {scaleX, 0, 0, scaleY, to.x - from.x * scaleX, to.y - from.y * scaleY};
}

Rect united(const Rect& first, const Rect& second) {
    const double left = std::min(first.left(), second.left());
    const double top = std::min(first.top(), second.top());
    return {left, top, std::max(first.right(), second.right()) - left, std::max(first.bottom(), second.bottom()) - top};
}

Rect intersection(const Rect& first, const Rect& second) {
    const double left = std::max(first.left(), second.left());
    const double top = std::max(first.top(), second.top());
    // Rectangles that lie apart would give negative lengths without the clamp to 0.
    return {left, top, std::max(0.0, std::min(first.right(), second.right()) - left),
            std::max(0.0, std::min(first.bottom(), second.bottom()) - top)};
}

}  // namespace zumlet
