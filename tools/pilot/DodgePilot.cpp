#include "pilot/DodgePilot.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "game/actors/Player.h"
#include "game/data/GameVars.h"
#include "game/stage/InGame.h"
#include "game/util/CustomVector.h"

namespace zumlet {
namespace {

using Kind = Sighting::Kind;

/// What the pilot knows of its bee, in design pixels and seconds.
constexpr double BEE_SPEED = 540;
constexpr double SECONDS_LOST_SPEEDING_UP = 2.0 / 60;  // From a standstill: about what the bee loses at every rate.
constexpr double SIDE_SHOT_SPEED = 2280;
constexpr double UPWARD_SHOT_SPEED = 1680;
constexpr Point SIDE_HALF_SIZE{36, 12};
constexpr Point UPRIGHT_HALF_SIZE{19, 25};
constexpr Point SIDE_HOME{260, 360};

constexpr double FLIGHT_SECONDS[] = {0.06, 0.14, 0.28, 0.55};
constexpr double LOOK_STEP = 0.05;
constexpr int LOOK_STEPS = 14;
constexpr double HORIZON = LOOK_STEP * LOOK_STEPS;

/// Costs, in design pixels of distance from the goal.
constexpr double CRASH = 6000;
constexpr double NEAR_MISS = 110;
constexpr double COMFORT_GAP = 36;
constexpr double CARE_PER_STEP = 0.8;  // The further ahead, the less certain.
constexpr double DETOUR_WEIGHT = 2.2;
constexpr double OFF_AXIS_WEIGHT = 0.35;  // Being in line matters more than the distance.
constexpr double EFFORT = 3;
constexpr double SUSPECT_LANE = 200;

constexpr double EDGE_ZONE = 130;
constexpr double LANE_WIDTH = 220;
constexpr double ROOM_BEHIND = 400;

double length(Point vector) {
    return CustomVector::getDistance(vector.x, vector.y);
}

Point heldWithin(const Rect& area, Point point) {
    return {std::clamp(point.x, area.left(), area.right()), std::clamp(point.y, area.top(), area.bottom())};
}

/// Where a winding-up boss or a sign says that something will come through: up or down from a sign at the top or the
/// bottom, otherwise across. From behind, it leaves no time near the left edge at any height.
Rect laneOf(const Sighting& thing) {
    const Point at = thing.position;
    const Rect& area = design::PLAY_AREA;
    if (thing.kind == Kind::Warning && at.x < EDGE_ZONE) return {0, 0, ROOM_BEHIND, area.height};
    if (thing.kind == Kind::Warning && (at.y < EDGE_ZONE || at.y > area.height - EDGE_ZONE)) {
        return {at.x - LANE_WIDTH / 2, 0, LANE_WIDTH, area.height};
    }
    return {0, at.y - LANE_WIDTH / 2, area.width, LANE_WIDTH};
}

/// Keeps the cheapest of the places that it is offered.
struct Choice {
    Point place;
    double cost = std::numeric_limits<double>::max();

    void offer(Point other, double otherCost) {
        if (otherCost < cost) *this = {other, otherCost};
    }
};

}  // namespace

/// A plan every frame: twenty plans a second, as the pilot made at 60 frames a second, fall on no whole number of
/// frames at 30 or 24, and holding each plan for one or two frames in turn made it a different player there.
Heading DodgePilot::steer(const InGame& stage, int frameRate) {
    const Moment now{_frames++, frameRate};
    _eyes.glance(stage, now);
    // The bee's speed as a player feels it, in design pixels a second.
    const Point bee = design::fromScreen(stage.player->position());
    _beeVelocity = now.frame > 0 ? (bee - _lastBee) * frameRate : Point{};
    _lastBee = bee;
    plan(stage, now);
    return _heading;
}

void DodgePilot::plan(const InGame& stage, Moment now) {
    const std::vector<Sighting>& things = _eyes.look(now);
    const bool vertical = stage.isVertical();
    const Point halfSize = vertical ? UPRIGHT_HALF_SIZE : SIDE_HALF_SIZE;
    const Rect field = design::fromScreen(GameVars::_gameArea_forEnemiesVertical);
    _bee = design::fromScreen(stage.player->position());
    _area = vertical ? Rect{field.x, field.bottom(), field.width,
                            design::fromScreen(stage.player->getInitialHeroPos().y) - field.bottom()}
                     : design::fromScreen(GameVars::_gameArea);
    _ways.survey(things, halfSize);

    noteDangers(things, halfSize);

    const Point goal = heldWithin(_area, vertical ? chooseVerticalGoal(things) : chooseSideGoal(things));
    const Point weight = vertical ? Point{1, OFF_AXIS_WEIGHT} : Point{OFF_AXIS_WEIGHT, 1};
    Flight best;
    double lowestCost = std::numeric_limits<double>::max();
    const auto consider = [&](const Flight& flight) {
        const Point end = placeAfter(flight, HORIZON);
        double cost = std::abs(end.x - goal.x) * weight.x + std::abs(end.y - goal.y) * weight.y +
                      DETOUR_WEIGHT * _ways.detour(end, HORIZON) + (flight.seconds > 0 ? EFFORT : 0);
        for (const Rect& lane : _suspectLanes) cost += lane.contains(end) ? SUSPECT_LANE : 0;
        if (cost < lowestCost) cost += risk(flight);
        if (cost >= lowestCost) return;
        lowestCost = cost;
        best = flight;
    };
    consider({});
    for (const double seconds : FLIGHT_SECONDS) {
        for (const Heading heading : {Heading{0, -1}, {0, 1}, {-1, 0}, {1, 0}, {-1, -1}, {-1, 1}, {1, -1}, {1, 1}}) {
            consider({heading, seconds});
        }
    }
    _heading = best.heading;
}

void DodgePilot::noteDangers(std::span<const Sighting> things, Point beeHalfSize) {
    _threats.clear();
    _suspectLanes.clear();
    for (const Sighting& thing : things) {
        if (thing.kind == Kind::Warning || thing.windsUp) _suspectLanes.push_back(laneOf(thing));
        if (thing.isPrize() || thing.kind == Kind::Warning) continue;
        const Clearance room(thing, beeHalfSize);
        const double closing = (BEE_SPEED + length(thing.velocity)) * HORIZON;
        if (room.gap(_bee, 0) < closing) _threats.push_back(room);
    }
}

Point DodgePilot::chooseSideGoal(std::span<const Sighting> things) const {
    Choice choice{SIDE_HOME};
    for (const Sighting& thing : things) {
        const Point apart = thing.position - _bee;
        if (thing.kind == Kind::PowerUp && thing.position.x < 0.7 * design::PLAY_AREA.width) {
            choice.offer(thing.position, length(apart) / 4 - 200);
        } else if (thing.kind == Kind::Pollen && apart.x > 0 && length(apart) < 200) {
            choice.offer({SIDE_HOME.x, thing.position.y}, length(apart) + 100);
        } else if (thing.isTarget() && apart.x > 0) {
            const double lead = apart.x / SIDE_SHOT_SPEED + (thing.kind == Kind::Plug ? 0 : LOOK_STEP);
            const double aimY = thing.positionIn(lead).y;
            // Before a wall of plugs: back off to gain time, and keep to the weakest.
            const bool plug = thing.kind == Kind::Plug;
            const double bias = plug ? 3 * thing.hitPoints - 200 : thing.kind == Kind::Boss ? -150 : 0;
            choice.offer({plug ? SIDE_HOME.x / 2 : SIDE_HOME.x, aimY}, std::abs(aimY - _bee.y) + 0.4 * apart.x + bias);
        }
    }
    return choice.place;
}

Point DodgePilot::chooseVerticalGoal(std::span<const Sighting> things) const {
    const double homeY = _area.bottom();
    Choice choice{{_area.centre().x, homeY}};
    for (const Sighting& thing : things) {
        const double above = _bee.y - thing.position.y;
        if (thing.isPrize() && above > 0 && thing.velocity.y > 0) {
            const double fallSeconds = above / thing.velocity.y;
            const double across = std::abs(thing.position.x - _bee.x);
            const double bias = thing.kind == Kind::PowerUp ? -300 : 0;
            if (across < BEE_SPEED * fallSeconds + 20)
                choice.offer({thing.position.x, homeY}, across + 250 * fallSeconds + bias);
        } else if (thing.isTarget() && above > 0) {
            const double aimX = thing.positionIn(above / UPWARD_SHOT_SPEED).x;
            choice.offer({aimX, homeY}, std::abs(aimX - _bee.x) + 350 + length(thing.velocity) / 2);
        }
    }
    return choice.place;
}

Point DodgePilot::placeAfter(const Flight& flight, double seconds) const {
    // What is left of the speed-up shrinks with the square of the speed still wanting, as on an even ramp.
    const auto travel = [&](int wanted, double speed) {
        const double flown = std::min(seconds, flight.seconds);
        const double wanting = 1 - std::clamp(wanted * speed / BEE_SPEED, 0.0, 1.0);
        return wanted * BEE_SPEED * std::max(flown / 3, flown - SECONDS_LOST_SPEEDING_UP * wanting * wanting);
    };
    return heldWithin(_area,
                      _bee + Point{travel(flight.heading.x, _beeVelocity.x), travel(flight.heading.y, _beeVelocity.y)});
}

double DodgePilot::risk(const Flight& flight) const {
    double total = 0;
    double care = 1;
    for (int step = 1; step <= LOOK_STEPS; ++step, care *= CARE_PER_STEP) {
        const double seconds = step * LOOK_STEP;
        const Point place = placeAfter(flight, seconds);
        double nearest = COMFORT_GAP;
        for (const Clearance& threat : _threats) nearest = std::min(nearest, threat.gap(place, seconds));
        const double closeness = 1 - nearest / COMFORT_GAP;
        total += care * (NEAR_MISS * closeness * closeness + (nearest < 0 ? CRASH : 0));
    }
    return total;
}

}  // namespace zumlet
