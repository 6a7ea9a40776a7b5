/*
 * Moves a group of bees together by giving each its own random target. The state spawns the bees
 * and the swarm keeps plain pointers to them. They start out of sight, so a caller places them
 * with initInBorders before sending them to a box or off the screen; crossScreenFrom does the
 * whole trip. Edges are passed as flags in the order top, right, bottom, left.
 */
#include "game/actors/BeeSwarm.h"

#include "engine/runtime/Convert.h"
#include "engine/scene/State.h"
#include "game/actors/SmallBee.h"
#include "game/util/Random.h"

namespace zumlet {

namespace {

constexpr double OUT_OF_SIGHT = -200;
constexpr double BOX_MARGIN = 0.1;

/// A side of a rectangle, as its first corner and the way from there to the other.
struct Edge {
    Point from;
    Point along;

    Point randomPoint() const { return from + along * Random::next(); }
};

// Keeps the order of the flags, with horizontal edges running rightwards and vertical ones
// downwards.
std::vector<Edge> edgesOf(const Rect& rect, bool top, bool right, bool bottom, bool left) {
    const Point across{rect.width, 0};
    const Point down{0, rect.height};
    std::vector<Edge> edges;
    if (top) edges.push_back({{rect.left(), rect.top()}, across});
    if (right) edges.push_back({{rect.right(), rect.top()}, down});
    if (bottom) edges.push_back({{rect.left(), rect.bottom()}, across});
    if (left) edges.push_back({{rect.left(), rect.top()}, down});
    return edges;
}

double randomInner(double from, double length) {
    // Keeps a tenth of the length free at either end: from 100 with a length of 200, the results
    // lie between 120 and 280.
    return from + length * (BOX_MARGIN + (1 - 2 * BOX_MARGIN) * Random::next());
}

}  // namespace

BeeSwarm::BeeSwarm(State& state, int count, bool sideways) {
    for (int i = 0; i < count; ++i) {
        _bees.push_back(&state.spawn<SmallBee>(sideways));
        _bees.back()->positionAt(OUT_OF_SIGHT, OUT_OF_SIGHT);
    }
}

void BeeSwarm::initInBorders(const Rect& rect, bool top, bool right, bool bottom, bool left) {
    const std::vector<Edge> edges = edgesOf(rect, top, right, bottom, left);
    for (SmallBee* bee : _bees) {
        for (const Edge& edge : edges) {
            // Each edge in turn takes the bee with a chance of one in the number of edges, and a
            // later edge overrides an earlier one. With four edges about 32% of the bees (0.75 to
            // the fourth power) are taken by none. A single edge takes them all.
            if (Random::next() > 1.0 / static_cast<double>(edges.size())) continue;
            const Point point = edge.randomPoint();
            bee->positionAt(point.x, point.y);
        }
    }
}

void BeeSwarm::swarmToBox(const Rect& destBox, double time, double delay, double finalAlpha) {
    for (SmallBee* bee : _bees) {
        bee->moveTo({randomInner(destBox.x, destBox.width), randomInner(destBox.y, destBox.height)}, time, delay,
                    finalAlpha);
    }
}

void BeeSwarm::leaveScreen(const Rect& rect, bool top, bool right, bool bottom, bool left) {
    const std::vector<Edge> edges = edgesOf(rect, top, right, bottom, left);
    // Without an edge there would be nothing to index below.
    if (edges.empty()) return;
    for (SmallBee* bee : _bees) {
        // Picks one edge evenly: of four, a draw of 0.6 gives 2.4 and so index 2, the bottom.
        const int drawn = truncate(Random::next() * static_cast<double>(edges.size()));
        bee->leaveTo(edges[static_cast<std::size_t>(drawn)].randomPoint());
    }
}

void BeeSwarm::crossScreenFrom(const Rect& rect, bool leftToRight, bool bottomToUp) {
    if (!leftToRight && !bottomToUp) return;
    // Left to right starts at the left edge and leaves by the right; otherwise the bees start at
    // the bottom and leave by the top. If both are asked for, left to right wins. One edge at a
    // time means that no bee stays behind.
    initInBorders(rect, false, false, !leftToRight, leftToRight);
    allVisible();
    leaveScreen(rect, !leftToRight, leftToRight, false, false);
}

void BeeSwarm::setLeaveTime(double minTime, double maxTime) {
    for (SmallBee* bee : _bees) bee->setLeaveTime(minTime, maxTime);
}

void BeeSwarm::fadeIn(double time) {
    for (SmallBee* bee : _bees) {
        bee->readyToAttack();
        bee->fadeTo(1, time);
    }
}

void BeeSwarm::allVisible() {
    for (SmallBee* bee : _bees) bee->alpha = 1;
}

}  // namespace zumlet
