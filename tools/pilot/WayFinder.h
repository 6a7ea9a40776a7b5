#pragma once

#include <array>
#include <span>

#include "pilot/Eyes.h"

namespace zumlet {

/// The room that a thing denies to the middle of the bee: its own box, widened by the bee's.
class Clearance {
public:
    Clearance(const Sighting& thing, Point beeHalfSize);

    /// How far the bee is from touching it, in so many seconds. Negative inside.
    double gap(Point bee, double seconds) const;

    /// No point further than this from its middle is inside.
    double radius() const { return _radius; }

private:
    Point _position;
    Point _velocity;
    Point _across;
    Point _halfSize;
    double _radius;
};

/// Looks through the obstacles of a side-view stage for the ways to the right edge of the play area, on a grid of
/// design pixels.
class WayFinder {
public:
    void survey(std::span<const Sighting> things, Point beeHalfSize);

    /// How far a bee at that place, in so many seconds, will still have to climb, sink or back up. Distant bends count
    /// for less, and dead ends for much.
    double detour(Point bee, double seconds) const;

private:
    static constexpr int CELL = 16;
    static constexpr int COLUMNS = static_cast<int>(design::PLAY_AREA.width) / CELL;
    static constexpr int ROWS = static_cast<int>(design::PLAY_AREA.height) / CELL;

    using Column = std::array<double, ROWS>;

    void block(const Sighting& obstacle, Point beeHalfSize);
    void spreadAlong(int column);

    bool _clear = true;
    Point _drift;
    std::array<std::array<bool, ROWS>, COLUMNS> _blocked{};
    std::array<Column, COLUMNS> _detour{};
};

}  // namespace zumlet
