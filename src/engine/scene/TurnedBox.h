#pragma once

#include <cmath>
#include <initializer_list>

#include "engine/runtime/Geometry.h"

namespace zumlet {

/// A rectangle turned about its centre, and drawn out, when it has a trail, over every place between centre - trail
/// and centre: what it swept on its way there.
class TurnedBox {
public:
    TurnedBox(Point centre, double width, double height, double radians, Point trail = {})
        : _centre(centre - trail * 0.5),
          _half{width / 2, height / 2},
          _across{std::cos(radians), std::sin(radians)},
          _halfTrail(trail * 0.5) {}

    Rect bounds() const {
        const Point reach{reachAlong({1, 0}), reachAlong({0, 1})};
        return {_centre.x - reach.x, _centre.y - reach.y, 2 * reach.x, 2 * reach.y};
    }

    /// Boxes that only touch do not overlap.
    bool overlaps(const TurnedBox& other) const {
        const Point apart = other._centre - _centre;
        const auto apartAlong = [&](Point axis) {
            return std::abs(dot(apart, axis)) >= reachAlong(axis) + other.reachAlong(axis);
        };
        for (const Point axis : {_across, down(), other._across, other.down()}) {
            if (apartAlong(axis)) return false;
        }
        // A drawn-out box has one side more, along its trail.
        for (const Point trail : {_halfTrail, other._halfTrail}) {
            if (trail != Point{} && apartAlong({-trail.y, trail.x})) return false;
        }
        return true;
    }

    /// How far along its trail this box first overlaps another that has none: 0 at the trail's start, 1 at the
    /// centre. 0 for a box without a trail. Meant for boxes that overlap.
    double firstOverlapAlongTrail(const TurnedBox& other) const {
        const Point trail = _halfTrail * 2;
        if (trail == Point{}) return 0;
        const Point start = _centre - _halfTrail;
        double entry = 0;
        for (const Point axis : {_across, down(), other._across, other.down()}) {
            // Along this axis the gap between the centres runs from `from` at the start to `from + run` at the end.
            const double from = dot(start - other._centre, axis);
            const double run = dot(trail, axis);
            const double reach = boxReachAlong(axis) + other.boxReachAlong(axis);
            if (run == 0) continue;
            entry = std::max(entry, (run > 0 ? -reach - from : reach - from) / run);
        }
        return std::min(entry, 1.0);
    }

private:
    static double dot(Point a, Point b) { return a.x * b.x + a.y * b.y; }
    Point down() const { return {-_across.y, _across.x}; }
    double boxReachAlong(Point axis) const {
        return _half.x * std::abs(dot(_across, axis)) + _half.y * std::abs(dot(down(), axis));
    }
    double reachAlong(Point axis) const { return boxReachAlong(axis) + std::abs(dot(_halfTrail, axis)); }

    Point _centre;
    Point _half;
    Point _across;
    Point _halfTrail;
};

}  // namespace zumlet
