/*
 * Turns one line of a path's text into a dense run of points, and measures such runs by distance.
 * `traceShape` takes the words in the order of each shape's grammar and leaves the geometry to
 * `curve`, `circle` or a sampled formula. Sampled points are evenly spaced in a parameter, not in
 * pixels, so `lengthOf` and `pointAlong` measure the finished points instead. Points are complex
 * numbers: a product with one of length 1 turns a vector.
 */
#include "bake/stages/Shapes.h"

#include <algorithm>

#include "bake/jobs/Text.h"

namespace zumlet::bake {
namespace {

constexpr int SAMPLES = 400;
constexpr Point QUARTER_TURN{0, 1};

template <typename Shape>
std::vector<Point> sample(Shape pointAt) {
    std::vector<Point> points;
    // Both ends count: 401 points, with t exactly 0 at the first and 1 at the last.
    for (int index = 0; index <= SAMPLES; ++index) points.push_back(pointAt(double(index) / SAMPLES));
    return points;
}

/// "~-100,0" is relative to the point before.
Point nextPoint(Line& line, Point before) {
    const std::string word = line.nextWord("a point");
    return word.starts_with('~') ? before + toPoint(word.substr(1)) : toPoint(word);
}

// A zero offset stays zero instead of being divided by its own length, so zero can stand for "no
// direction".
Point directionOf(Point offset) {
    return offset == Point() ? offset : offset / std::abs(offset);
}

/// Cubic pieces whose tangents halve the corner at each point and are as long as the piece, so none overshoots.
std::vector<Point> curve(Line& line, Point start, Point heading) {
    std::vector<Point> knots{start};
    do {
        knots.push_back(nextPoint(line, knots.back()));
    } while (line.hasWords());
    const std::size_t last = knots.size() - 1;
    const auto leg = [&](std::size_t index) { return directionOf(knots[index + 1] - knots[index]); };
    const auto tangent = [&](std::size_t index) {
        // Legs count equally whatever their length: directions (1,0) and (0,1) give about
        // (0.71,0.71).
        if (index > 0 && index < last) return directionOf(leg(index - 1) + leg(index));
        if (index == 0 && heading != Point()) return heading;
        // On a closed curve the last corner is also the first. The start gets this tangent only
        // without a heading.
        if (knots[0] == knots[last]) return directionOf(leg(last - 1) + leg(0));
        return leg(index == 0 ? 0 : last - 1);
    };
    std::vector<Point> points;
    for (std::size_t index = 0; index < last; ++index) {
        const Point from = knots[index];
        const Point to = knots[index + 1];
        const double handle = std::abs(to - from) * 0.37;
        const Point first = from + tangent(index) * handle;
        const Point second = to - tangent(index + 1) * handle;
        // Neighbouring pieces share a knot, so it is in the result twice. The zero-length step
        // between adds nothing to a length.
        std::ranges::copy(sample([&](double t) {
                              const double u = 1 - t;
                              return u * u * u * from + 3 * u * u * t * first + 3 * u * t * t * second + t * t * t * to;
                          }),
                          std::back_inserter(points));
    }
    return points;
}

std::vector<Point> circle(Point start, Point centre, double degrees) {
    return sample([&](double t) { return centre + (start - centre) * turnBy(degrees * t); });
}

}  // namespace

std::vector<Point> traceShape(const std::string& verb, Line& line, Point start, Point heading) {
    if (verb == "line") return {start, nextPoint(line, start)};
    if (verb == "curve") return curve(line, start, heading);
    if (verb == "turn") {
        const double degrees = toNumber(line.nextWord("the angle"));
        if (heading == Point()) fail("a turn needs a movement before it");
        // The angle's sign picks the side: heading (1,0) and radius 50 put the centre at (0,50)
        // from the start for 90 degrees, at (0,-50) for -90.
        const double radius = std::copysign(toNumber(line.required("radius")), degrees);
        return circle(start, start + heading * QUARTER_TURN * radius, degrees);
    }
    if (verb == "orbit") {
        const Point centre = nextPoint(line, start);
        return circle(start, centre, toNumber(line.nextWord("the angle")));
    }
    if (verb != "wave" && verb != "leap")
        fail("\"{}\" is not line, curve, turn, orbit, wave, leap, hold, ride or then", verb);
    const Point span = nextPoint(line, start) - start;
    const double height = toNumber(line.required("height"));
    // The parabola peaks halfway: height 80 lowers y by 60 at t = 0.25 and by 80 at t = 0.5.
    if (verb == "leap") return sample([&](double t) { return start + span * t - Point(0, 4 * height * t * (1 - t)); });
    // Whole half waves bring the sine back to 0 at t = 1, so the path ends on its written point. A
    // count of 1.5 gives 3.
    const double halfWaves = rounded(2 * line.number("count", 1));
    const Point across = directionOf(span) * QUARTER_TURN * height;
    return sample([&](double t) { return start + span * t + across * std::sin(std::numbers::pi * halfWaves * t); });
}

double lengthOf(const std::vector<Point>& shape) {
    double length = 0;
    for (std::size_t index = 1; index < shape.size(); ++index) length += std::abs(shape[index] - shape[index - 1]);
    return length;
}

// Takes each piece off the distance until the rest fits into one. A distance beyond the end gives
// the last point; the shape must not be empty.
Point pointAlong(const std::vector<Point>& shape, double distance) {
    for (std::size_t index = 1; index < shape.size(); ++index) {
        const Point piece = shape[index] - shape[index - 1];
        if (distance < std::abs(piece)) return shape[index - 1] + directionOf(piece) * distance;
        distance -= std::abs(piece);
    }
    return shape.back();
}

}  // namespace zumlet::bake
