#pragma once

#include <algorithm>
#include <cmath>

#include "engine/runtime/Geometry.h"

namespace zumlet {

/// An affine map of the plane: (x, y) goes to (a x + c y + tx, b x + d y + ty).
struct Transform {
    double a = 1;
    double b = 0;
    double c = 0;
    double d = 1;
    double tx = 0;
    double ty = 0;

    constexpr Point apply(Point p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }

    /// The upright box around a mapped rectangle.
    Rect apply(const Rect& rect) const {
        const Point corner = apply(Point{rect.x, rect.y});
        const Point across{a * rect.width, b * rect.width};
        const Point down{c * rect.height, d * rect.height};
        return {corner.x + std::min(across.x, 0.0) + std::min(down.x, 0.0),
                corner.y + std::min(across.y, 0.0) + std::min(down.y, 0.0), std::abs(across.x) + std::abs(down.x),
                std::abs(across.y) + std::abs(down.y)};
    }

    /// A map that flattens the plane has no inverse; what it gives then lies in no rectangle.
    Transform inverse() const;

    constexpr bool isUpright() const { return b == 0 && c == 0; }

    /// `inner` first, then `outer`.
    friend constexpr Transform operator*(const Transform& outer, const Transform& inner) {
        const Point origin = outer.apply(Point{inner.tx, inner.ty});
        return {outer.a * inner.a + outer.c * inner.b,
                outer.b * inner.a + outer.d * inner.b,
                outer.a * inner.c + outer.c * inner.d,
                outer.b * inner.c + outer.d * inner.d,
                origin.x,
                origin.y};
    }
};

/// The map that lays one rectangle over another.
Transform mapping(const Rect& from, const Rect& to);

/// The smallest rectangle that holds both.
Rect united(const Rect& first, const Rect& second);

/// The area that both cover; without width or height if there is none.
Rect intersection(const Rect& first, const Rect& second);

}  // namespace zumlet
