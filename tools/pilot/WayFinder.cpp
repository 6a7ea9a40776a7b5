/*
 * Measures how far the bee is from a thing, and how costly the way to the right is from each grid
 * cell. survey() marks the cells that obstacles deny, using Clearance, then fills in the costs
 * column by column; detour() looks them up for a place and a time. The grid shows the moment of
 * the survey, so survey() must come first whenever things have moved.
 */
#include "pilot/WayFinder.h"

#include <algorithm>
#include <cmath>

#include "game/data/GameVars.h"
#include "game/util/CustomVector.h"

namespace zumlet {
namespace {

constexpr double NO_WAY = 3000;
constexpr double DISCOUNT_PER_COLUMN = 0.955;
constexpr double COST_OF_BACKING = 4;
constexpr double SAFETY = 4;

}  // namespace

// The bee's box is measured along the thing's own axes, which may be turned. At a quarter turn, a
// bee of 36 by 12 adds 12 to the first half size and 36 to the second.
Clearance::Clearance(const Sighting& thing, Point beeHalfSize)
    : _position(thing.position),
      _velocity(thing.velocity),
      _across{std::cos(thing.rotation), std::sin(thing.rotation)},
      _halfSize{thing.halfSize.x + std::abs(_across.x) * beeHalfSize.x + std::abs(_across.y) * beeHalfSize.y,
                thing.halfSize.y + std::abs(_across.y) * beeHalfSize.x + std::abs(_across.x) * beeHalfSize.y},
      _radius(CustomVector::getDistance(_halfSize.x, _halfSize.y)) {}

double Clearance::gap(Point bee, double seconds) const {
    const Point apart = bee - (_position + _velocity * seconds);
    // The larger of the two axes counts, so this is negative only when the bee is inside on both.
    return std::max(std::abs(apart.x * _across.x + apart.y * _across.y) - _halfSize.x,
                    std::abs(apart.y * _across.x - apart.x * _across.y) - _halfSize.y);
}

void WayFinder::survey(std::span<const Sighting> things, Point beeHalfSize) {
    const auto isObstacle = [](const Sighting& thing) { return thing.kind == Sighting::Kind::Obstacle; };
    const auto oldest = std::ranges::find_if(things, isObstacle);
    _clear = oldest == things.end();
    if (_clear) return;
    _drift = oldest->velocity;

    const Rect area = design::fromScreen(GameVars::_gameArea);
    for (auto& column : _blocked) {
        for (int row = 0; row < ROWS; ++row) {
            const double y = (row + 0.5) * CELL;
            column[row] = y < area.top() || y > area.bottom();
        }
    }
    for (const Sighting& thing : things) {
        if (isObstacle(thing)) block(thing, beeHalfSize);
    }

    for (int column = COLUMNS - 1; column >= 0; --column) {
        for (int row = 0; row < ROWS; ++row) {
            const double onward = column == COLUMNS - 1 ? 0 : _detour[column + 1][row];
            // NO_WAY is passed on undiscounted: 3000 * 0.955 would be 2865 and look like a way.
            _detour[column][row] = _blocked[column][row] || onward >= NO_WAY ? NO_WAY : onward * DISCOUNT_PER_COLUMN;
        }
        spreadAlong(column);
    }
    // Open cells in dead ends still have no way. Going left to right, each takes the cost of the
    // cell behind it plus 4 * 16 = 64.
    for (int column = 1; column < COLUMNS; ++column) {
        for (int row = 0; row < ROWS; ++row) {
            if (_blocked[column][row] || _detour[column][row] < NO_WAY) continue;
            _detour[column][row] = std::min(NO_WAY, _detour[column - 1][row] + COST_OF_BACKING * CELL);
        }
        spreadAlong(column);
    }
}

void WayFinder::block(const Sighting& obstacle, Point beeHalfSize) {
    const Clearance room(obstacle, beeHalfSize);
    const auto cellOf = [](double pixels, int cells) { return std::clamp(truncate(pixels / CELL), 0, cells - 1); };
    const Point at = obstacle.position;
    const int lastRow = cellOf(at.y + room.radius(), ROWS);
    const int lastColumn = cellOf(at.x + room.radius(), COLUMNS);
    for (int column = cellOf(at.x - room.radius(), COLUMNS); column <= lastColumn; ++column) {
        for (int row = cellOf(at.y - room.radius(), ROWS); row <= lastRow; ++row) {
            if (room.gap(Point{column + 0.5, row + 0.5} * CELL, 0) < SAFETY) _blocked[column][row] = true;
        }
    }
}

void WayFinder::spreadAlong(int column) {
    Column& cost = _detour[column];
    const auto reach = [&](int row, int from) {
        if (!_blocked[column][row]) cost[row] = std::min(cost[row], cost[from] + CELL);
    };
    // Down, then up: a way in row 10 at cost 0 gives row 13 a cost of 48 if nothing blocks
    // between.
    for (int row = 1; row < ROWS; ++row) reach(row, row - 1);
    for (int row = ROWS - 2; row >= 0; --row) reach(row, row + 1);
}

double WayFinder::detour(Point bee, double seconds) const {
    if (_clear) return 0;
    // The bee is moved back instead of the grid on: with a drift of -200, x 300 in half a second
    // is x 400 now. The first obstacle's drift stands for all.
    const Point place = bee - _drift * seconds;
    const int column = std::clamp(truncate(place.x / CELL), 0, COLUMNS - 1);
    // Leaves a row on either side for the lookup below.
    const int row = std::clamp(truncate(place.y / CELL), 1, ROWS - 2);
    // The grid is coarse: a bee that skims a wall is not in it.
    const Column& cost = _detour[column];
    return std::min({cost[row], cost[row - 1] + 2 * CELL, cost[row + 1] + 2 * CELL});
}

}  // namespace zumlet
