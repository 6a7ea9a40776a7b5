/*
 * Turns the lines that describe a flight path into steps, each with a frame, a place in whole
 * pixels and commands for the game. FlightPath::trace() feeds the lines to a Tracer, which appends
 * the steps of each segment to the path and carries heading, speed and facing over from one
 * segment to the next. The finished path can then be mirrored, extended or have its first commands
 * delayed. These edits count on the two steps that trace() guarantees.
 */
#include "bake/stages/FlightPath.h"

#include <algorithm>
#include <array>
#include <utility>

#include "bake/jobs/Text.h"
#include "bake/stages/Presets.h"
#include "bake/stages/Shapes.h"

namespace zumlet::bake {
namespace {

using Commands = std::map<std::string, std::string>;

// The spacing of steps along a curve or an eased line.
constexpr int FRAMES_PER_STEP = 6;
// In pixels per second, until a segment gives another speed.
constexpr double DEFAULT_SPEED = 240;
constexpr std::array ANIMATIONS = {"standby", "move", "attack", "die", "moveBack", "fly"};
constexpr std::array<std::pair<std::string_view, const char*>, 3> ROTATION_MODES = {
    {{"ahead", "0"}, {"fixed", "2"}, {"bee", "3"}}};

// The order has to match the list of names in addMovement(), whose index is cast to this type.
enum class Easing { none, in, out, both };

// Maps the share of time that has passed to the share of the way, both from 0 to 1. Halfway
// through, `in` has covered 0.25, `out` 0.75 and `both` 0.5.
double eased(Easing easing, double share) {
    switch (easing) {
        case Easing::in: return share * share;
        case Easing::out: return share * (2 - share);
        case Easing::both: return share * share * (3 - 2 * share);
        default: return share;
    }
}

Point wholePixels(Point point) {
    return {double(rounded(point.real())), double(rounded(point.imag()))};
}

Commands facingCommands(const std::string& facing) {
    // An empty result stands for the preset's own turning, and addCommands() tests for it.
    if (facing == "preset") return {};
    // Mirroring keeps whatever tilt the body has, so it is levelled first.
    if (facing == "side") return {{"rotation", "270"}, {"rotationMode", "5"}};
    for (const auto& [name, mode] : ROTATION_MODES) {
        if (name == facing) return {{"rotationMode", mode}};
    }
    return {{"rotation", fmt::to_string(within("face is ahead, fixed, bee, side, preset or an angle",
                                               [&] { return toInteger(facing); }))}};
}

/// Turns a path's lines into steps, one line at a time.
class Tracer {
public:
    FlightPath path;

    void add(Line& line) {
        const std::string verb = line.nextWord("the kind of segment");
        // Tested before the verb, so "then" has to be the last line, even after "ride".
        if (!path.next.empty()) fail("nothing can follow \"then\"");
        if (verb == "ride") {
            // Adds no step, so it may also stand before "from".
            path.ridesScroll = true;
        } else if (path.steps.empty()) {
            if (verb != "from") fail("a path starts with \"from x,y\"");
            path.steps.push_back({0, wholePixels(toPoint(line.nextWord("the point")))});
        } else if (verb == "then") {
            for (const auto& name : split(line.nextWord("a path's name"), ","))
                path.next.push_back(PathName::parse(name));
        } else {
            addSegment(verb, line);
        }
    }

private:
    void addSegment(const std::string& verb, Line& line) {
        // The step on which the segment starts. It already exists as the end of the segment
        // before, and the new commands take effect there.
        const std::size_t first = path.steps.size() - 1;
        if (verb == "hold") {
            path.holds = true;
            _heading = {};
            // The same place at a later frame makes the body wait.
            path.steps.push_back(
                {path.steps.back().frame + framesIn(toSeconds(line.nextWord("the time"))), path.steps.back().place});
        } else {
            addMovement(traceShape(verb, line, path.steps.back().place, _heading), line, verb == "leap");
        }
        addCommands(line, first);
    }

    static int framesIn(double seconds) {
        if (seconds <= 0) fail("a segment must take some time");
        // At least 1, so that no two steps share a frame.
        return std::max(rounded(seconds * FRAMES_PER_SECOND), 1);
    }

    void addMovement(const std::vector<Point>& shape, Line& line, bool isThrown) {
        const double length = lengthOf(shape);
        if (length < 1) fail("it goes nowhere: use hold");
        // Kept for the segments that follow, even if "in" sets the duration of this one.
        _speed = line.number("speed", _speed);
        if (_speed <= 0) fail("speed must be above 0");
        const auto duration = line.option("in");
        const int frames = framesIn(duration ? toSeconds(*duration) : length / _speed);
        const auto easing = static_cast<Easing>(line.choice("ease", {"none", "in", "out", "both"}));

        const int start = path.steps.back().frame;
        // A straight line at even speed needs only its end. With the stride as long as the
        // segment, the loop below adds nothing.
        const int stride = shape.size() == 2 && easing == Easing::none ? frames : FRAMES_PER_STEP;
        const Point end = wholePixels(shape.back());
        // Stops early enough that the last gap is more than half a stride. A curve of 20 frames
        // gets steps at 6, 12 and 20, not at 18, while one of 22 frames gets 6, 12, 18 and 22.
        for (int frame = stride; frame + stride / 2 < frames; frame += stride) {
            const double share = eased(easing, double(frame) / frames);
            // A leap's points are even in time, which slows it at the top. Other shapes are flown at an even speed.
            const Point place = wholePixels(isThrown ? shape[rounded(share * double(shape.size() - 1))]
                                                     : pointAlong(shape, length * share));
            // A step of no length has no direction to face.
            if (place != path.steps.back().place && place != end) path.steps.push_back({start + frame, place});
        }
        // The exact end is added in any case, so rounding along the way does not build up.
        path.steps.push_back({start + frames, end});
        const Point lastPiece = shape.back() - shape[shape.size() - 2];
        // A last piece of no length has no direction, and dividing by its length would not give
        // one.
        _heading = lastPiece == Point() ? Point() : lastPiece / std::abs(lastPiece);
    }

    void addCommands(Line& line, std::size_t first) {
        Commands& commands = path.steps[first].commands;
        if (const auto preset = line.option("ai")) {
            // -1 is let through although it is no preset's number.
            if (*preset != "-1" && !isPreset(toInteger(*preset))) fail("there is no preset {}", *preset);
            commands["AI"] = *preset;
        }
        if (const auto particle = line.option("particle")) {
            if (toNumbers(*particle).size() != 2) fail("particle takes an emitter and a time, such as 0,1.5");
            commands["releaseParticle"] = *particle;
        }
        if (const auto facing = line.option("face")) {
            // Remembered, because later segments without a "face" have to repeat it on their steps
            // with commands.
            _facing = facingCommands(*facing);
            // Any command, even one that the game does not know, brings back the preset's way of turning.
            commands.merge(_facing.empty() ? Commands{{"reload", "1"}} : Commands(_facing));
        }
        const auto animation = line.option("anim");
        if (animation && std::ranges::count(ANIMATIONS, *animation) == 0)
            fail("anim is one of {}", fmt::join(ANIMATIONS, ", "));
        // Leaves out the last step, which belongs to the next segment as its start.
        for (std::size_t index = first; index + 1 < path.steps.size(); ++index) {
            Commands& own = path.steps[index].commands;
            if (animation) own["animation"] = *animation;
            // Steps with commands have to repeat the facing, or the body would go back to the
            // preset's turning. insert() keeps entries that are already there.
            if (!own.empty()) own.insert(_facing.begin(), _facing.end());
        }
    }

    /// Of length 1, or 0 at a standstill.
    Point _heading;
    double _speed = DEFAULT_SPEED;
    Commands _facing;
};

}  // namespace

PathName PathName::parse(const std::string& text) {
    const std::size_t slash = text.find('/');
    if (slash == std::string::npos) return {text};
    const std::string axes = text.substr(slash + 1);
    if (axes != "x" && axes != "y" && axes != "xy") fail("\"{}\": a path is mirrored with /x, /y or /xy", text);
    // Each test names the other axis, so "xy" passes both: "dive/x" flips x only, and "dive/xy"
    // flips both.
    return {text.substr(0, slash), axes != "y", axes != "x"};
}

std::string PathName::text() const {
    return name + (flipsX || flipsY ? "/" : "") + (flipsX ? "x" : "") + (flipsY ? "y" : "");
}

FlightPath FlightPath::trace(std::vector<Line> lines) {
    Tracer tracer;
    for (auto& line : lines) line.read([&] { tracer.add(line); });
    // "from" alone makes one step, and "ride" makes none.
    if (tracer.path.steps.size() < 2) fail("{}: a path needs a start and a segment", lines.front().where());
    return tracer.path;
}

void FlightPath::mirror(bool flipsX, bool flipsY) {
    for (auto& step : steps) {
        if (flipsX) step.place.real(SCREEN_WIDTH - step.place.real());
        if (flipsY) step.place.imag(SCREEN_HEIGHT - step.place.imag());
        const auto rotation = step.commands.find("rotation");
        if (rotation == step.commands.end()) continue;
        int degrees = toInteger(rotation->second);
        if (flipsX) degrees = -degrees;
        // Follows the flip in x, so both can apply: 270 becomes -270 and then 450.
        if (flipsY) degrees = 180 - degrees;
        // The remainder of a negative number is negative in C++, so 360 is added before the second
        // one: -270 becomes 90, and 450 becomes 90 as well.
        rotation->second = fmt::to_string((degrees % 360 + 360) % 360);
    }
    for (auto& name : next) {
        // Exclusive or, because a second flip on the same axis undoes the first: "dive/x" mirrored
        // in x is plain "dive".
        name.flipsX ^= flipsX;
        name.flipsY ^= flipsY;
    }
}

// Carries the path on by `distance` pixels in the direction and at the speed of its last two
// steps. If those cover 24 pixels in 6 frames, 120 more pixels take 30 frames. A path that ends at
// a standstill has no direction and is left as it is.
void FlightPath::runOn(double distance) {
    const Step last = steps.back();
    const Step before = steps[steps.size() - 2];
    if (distance == 0 || last.place == before.place) return;
    const double times = distance / std::abs(last.place - before.place);
    steps.push_back({last.frame + std::max(rounded((last.frame - before.frame) * times), 1),
                     wholePixels(last.place + (last.place - before.place) * times)});
}

// Moves the commands of the first step to frame 1 without changing the flight.
void FlightPath::delayFirstCommands() {
    if (steps[0].commands.empty()) return;
    Commands commands = std::exchange(steps[0].commands, {});
    // Frame 1 is already taken, so its step receives the commands. Where both set the same one,
    // merge() keeps that of the later step.
    if (steps[1].frame == 1) return steps[1].commands.merge(commands);
    // The new step lies on the straight line to the next one. From 0,0 to 120,0 at frame 30, that
    // is 4,0.
    const Point place = wholePixels(steps[0].place + (steps[1].place - steps[0].place) / double(steps[1].frame));
    steps.insert(steps.begin() + 1, {1, place, std::move(commands)});
}

}  // namespace zumlet::bake
