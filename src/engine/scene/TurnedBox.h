#pragma once

#include <cmath>
#include <initializer_list>

#include "engine/runtime/Geometry.h"

namespace zumlet {

/// A rectangle turned about its centre.
class TurnedBox {
public:
    TurnedBox(Point centre, double width, double height, double radians)
        : _centre(centre), _half{width / 2, height / 2}, _across{std::cos(radians), std::sin(radians)} {}

    Rect bounds() const {
        const Point reach{reachAlong({1, 0}), reachAlong({0, 1})};
        return {_centre.x - reach.x, _centre.y - reach.y, 2 * reach.x, 2 * reach.y};
    }

    /// Boxes that only touch do not overlap.
    bool overlaps(const TurnedBox& other) const {
        const Point apart = other._centre - _centre;
        for (const Point axis : {_across, down(), other._across, other.down()}) {
            if (std::abs(dot(apart, axis)) >= reachAlong(axis) + other.reachAlong(axis)) return false;
        }
        return true;
    }

private:
    static double dot(Point a, Point b) { return a.x * b.x + a.y * b.y; }
    Point down() const { return {-_across.y, _across.x}; }
    double reachAlong(Point axis) const {
        return _half.x * std::abs(dot(_across, axis)) + _half.y * std::abs(dot(down(), axis));
    }

    Point _centre;
    Point _half;
    Point _across;
};

}  // namespace zumlet
