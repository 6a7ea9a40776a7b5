/*
 * Holds the scroll figures for each kind of stage and converts between time and distance
 * travelled. The odometer keeps a list of legs, each with its start time, the distance covered by
 * then and its speed. Changes of speed must be added in order of time, since each new leg takes
 * its distance from those before it.
 */
#include "bake/stages/Scroll.h"

#include <algorithm>
#include <limits>

#include "bake/jobs/Job.h"
#include "bake/jobs/Text.h"

namespace zumlet::bake {
namespace {

constexpr double NORMAL_SCROLL_FACTOR = 0.9;
/// Pixels per frame at depth 1.
constexpr double SIDE_STEP = 0.13, VERTICAL_STEP = 0.2;
constexpr double SIDE_SPEED = SIDE_STEP * NORMAL_SCROLL_FACTOR * GAME_DEPTH * FRAMES_PER_SECOND;
constexpr double VERTICAL_SPEED = VERTICAL_STEP * NORMAL_SCROLL_FACTOR * GAME_DEPTH * FRAMES_PER_SECOND;

// clang-format off
//                         vertical  direction  speed           release  offset  creation  rear
constexpr Scroll SIDEWAYS {false,     1,        SIDE_SPEED,     1343,    52,     1932,     -102};
constexpr Scroll DIVE     {true,      1,        VERTICAL_SPEED, 755,     29,     1087,     -79};
// With direction -1, scenery enters above the screen, at -540, and what lies below 720 is behind
// the rear limit.
constexpr Scroll CLIMB    {true,     -1,        VERTICAL_SPEED, 1,       0,      -540,     720};
constexpr Scroll BACKDROP {false,     1,        SIDE_SPEED,     0,       0,      1e9,      -1e9};
// clang-format on

}  // namespace

const Scroll& Scroll::ofStage(int stage) {
    switch (stage) {
        case 0: return BACKDROP;
        case 8:
        case 14: return DIVE;
        case 2:
        case 4:
        case 11:
        case 16:
        case 20: return CLIMB;
        default: return SIDEWAYS;
    }
}

// The percentage is of full speed, not of the current one. At a full speed of 120 from the start,
// 50 percent at 10 s adds the leg 10 s, 1200 px, 60 px/s.
void Odometer::changeSpeed(double seconds, double percent) {
    if (percent < 0) fail("a speed cannot be negative");
    if (seconds < _legs.back().start) fail("it comes before the end of the last change of speed");
    if (_legs.back().speed == 0) fail("speed 0 is final");
    _legs.push_back({seconds, distanceAt(seconds), _fullSpeed * percent / 100});
}

double Odometer::distanceAt(double seconds) const {
    const Leg& leg = legAt(seconds);
    return leg.distance + (seconds - leg.start) * leg.speed;
}

// Looking at the last leg is enough, because no leg can follow one of speed 0.
double Odometer::stopTime() const {
    return _legs.back().speed == 0 ? _legs.back().start : std::numeric_limits<double>::infinity();
}

double Odometer::toTime(const std::string& text) const {
    if (!text.ends_with("px")) return toSeconds(text);
    const double distance = toNumber(text.substr(0, text.size() - 2));
    // Searches from the latest leg back. In the example of `changeSpeed`, "1500px" gives 10 + 300
    // / 60 = 15 s. A distance equal to a leg's own returns before the division, so the point where
    // the stage stops still has a time.
    for (auto leg = _legs.rbegin(); leg != _legs.rend(); ++leg) {
        if (distance == leg->distance) return leg->start;
        if (distance > leg->distance && leg->speed == 0) break;
        if (distance > leg->distance) return leg->start + (distance - leg->distance) / leg->speed;
    }
    fail("the stage never reaches {}", text);
}

// At the exact start of a leg that leg already counts. One must start at 0, or there would be
// nothing for std::prev to step back to.
const Odometer::Leg& Odometer::legAt(double seconds) const {
    if (seconds < 0) fail("a time cannot be negative");
    return *std::prev(std::ranges::upper_bound(_legs, seconds, {}, &Leg::start));
}

}  // namespace zumlet::bake
