/*
 * Compiles a stage's timeline into enemy and event items, each placed at the coordinate where the
 * scroll releases it. `TimelineReader` first reads the lines one by one: they move a clock, change
 * the odometer's speed and collect cues timed in seconds on NORMAL. `finish` then sorts the cues,
 * checks their order as a whole and turns times into coordinates. Waves register their paths in
 * the stage's `PathBook` while they are read. Broken rules throw, while doubtful flights only
 * leave a warning on the stage.
 */
#include <algorithm>
#include <array>

#include "bake/jobs/Text.h"
#include "bake/stages/Presets.h"
#include "bake/stages/Stage.h"

namespace zumlet::bake {
namespace {

/// On a dive the game places a new enemy relative to this y.
constexpr double DIVE_ENTRY_Y = 727;
constexpr double SPEED_STEP_SECONDS = 0.25;
/// More than 1, because a path may leave at a slant.
constexpr double RUN_ON_FACTOR = 1.5;
/// BEGINNER's scroll as a share of NORMAL's.
constexpr double SLOWEST_SCROLL = 2.0 / 3;

// `word` is what a stage file says, `type` what the item carries into the level file.
struct EventKind {
    std::string_view word;
    const char* type;
    /// How many numbers its value holds, or one of the two below.
    int numbers;
};
constexpr int NO_VALUE = 0;
constexpr int A_NAME = -1;

// Words handled before this table is searched are absent: wave, boss and speed. The size must
// match the rows, as a missing row would leave an entry with an empty word.
constexpr std::array<EventKind, 17> EVENTS = {{
    {"playSong", "playSong", A_NAME},
    {"playSongOnce", "playSongOnce", A_NAME},
    {"nextSong", "nextSong", A_NAME},
    {"stopSong", "stopSong", NO_VALUE},
    {"playFx", "playFx", A_NAME},
    {"endStage", "endStage", NO_VALUE},
    {"endWhenClear", "enableStageCompleteAfterNoEnemiesScreen", NO_VALUE},
    {"gameOver", "gameOver", NO_VALUE},
    {"dark", "createMaskCave", NO_VALUE},
    {"darkSize", "setMaskCaveSize", 1},
    {"light", "hideMaskCave", NO_VALUE},
    {"warn", "displayExclamationBaloon", NO_VALUE},
    {"warnAt", "displayExclamationBaloonAt", 2},
    {"shake", "shakeCamera", 1},
    {"particle", "releaseParticle", 4},
    {"loadAtlas", "loadAtlas", A_NAME},
    {"unloadTexture", "unloadTexture", A_NAME},
}};

// The order must match the words that `readWave` gives to `line.choice`, whose result is cast to
// this type. The same holds for `Formation`.
enum class Mirroring { none, both, alternate };
enum class Formation { line, vee, ring };

/// Where the member `index` of a wave flies, relative to the path as written.
Point formationOffset(Formation formation, Point step, int index, int count) {
    // `step` holds the two radii of an ellipse. Member 0 is at the left: step 60,40 and count 2
    // give (-60,0) and (60,0).
    if (formation == Formation::ring) {
        const Point spoke = turnBy(180 + 360.0 * index / count);
        return {spoke.real() * step.real(), spoke.imag() * step.imag()};
    }
    if (formation == Formation::line) return step * double(index);
    // Ranks run 0, 1, 1, 2, 2, and odd members take the side mirrored in y. Step 30,20 gives
    // (0,0), (30,-20), (30,20), (60,-40), (60,40).
    const int rank = (index + 1) / 2;
    return (index % 2 == 0 ? step : std::conj(step)) * double(rank);
}

// Carries the clock and the speed from line to line, so one reader serves one stage: `read` for
// each line in the order of the file, then `finish` once.
class TimelineReader {
public:
    explicit TimelineReader(Stage& stage) : _stage(stage) {}

    /// Speeds must all be known before any time is turned into a distance, so items are placed only by `finish`.
    void read(Line& line) {
        const std::string time = line.nextWord("the time");
        // "+2" counts from the start of the line before, not from its last enemy or the end of its
        // change of speed. A time in pixels is converted with the speeds read so far, so changes
        // that affect it must stand on earlier lines.
        _now = time.starts_with('+') ? _now + toSeconds(time) : _stage.odometer.toTime(time);
        if (_now < 0) fail("a time cannot be negative");
        const std::string verb = line.nextWord("what happens");
        if (verb == "wave" || verb == "boss") return readWave(line, verb == "boss");
        if (verb == "speed") return readSpeed(line);
        readEvent(line, verb);
    }

    void finish() {
        // The members of a wave can be released after the cues of later lines, so file order is
        // not enough. Cues of equal time keep their file order.
        std::ranges::stable_sort(_cues, {}, &Cue::time);
        checkOrder();
        for (auto& cue : _cues) {
            const double travelled = _stage.odometer.distanceAt(cue.time);
            // Fills in the coordinate along the scroll, replacing an event's placeholder 0. With
            // origin 1000 and direction 1, a cue after 250 pixels gets 1250. An enemy's other
            // coordinate comes from `setRoute`.
            cue.properties[_stage.scroll.isVertical ? "y" : "x"] =
                rounded(_stage.scroll.releaseOrigin + _stage.scroll.direction * travelled);
            _stage.items.push_back({{"item", cue.isEnemy() ? "enemy" : "event"}, {"prop", cue.properties}});
            // The cues are sorted, so the last one leaves its time here.
            _stage.duration = cue.time;
        }
    }

private:
    // An item that still lacks its coordinate along the scroll. `verb` and `where` serve the
    // checks and do not reach the level file.
    struct Cue {
        double time;
        std::string verb;
        std::string where;
        nlohmann::json properties;

        bool isEnemy() const { return verb == "wave" || verb == "boss"; }
    };

    void addEvent(const Line& line, double time, const std::string& verb, const char* type, const std::string& value) {
        _cues.push_back(
            {time, verb, line.where(), {{"x", 0}, {"y", 0}, {"depth", GAME_DEPTH}, {"type", type}, {"value", value}}});
    }

    void readEvent(Line& line, const std::string& verb) {
        const auto kind = std::ranges::find(EVENTS, verb, &EventKind::word);
        if (kind == EVENTS.end()) fail("\"{}\" is not wave, boss or an event", verb);
        // An event without a value still carries the text "undefined".
        std::string value = kind->numbers == NO_VALUE ? "undefined" : line.nextWord("the event's value");
        if (kind->numbers > 0 && std::ssize(toNumbers(value)) != kind->numbers)
            fail("{} takes {} numbers", verb, kind->numbers);
        // Comes after the count above, which needs the comma: "400,300" is written as "400x300".
        if (verb == "warnAt") std::ranges::replace(value, ',', 'x');
        addEvent(line, _now, verb, kind->type, value);
    }

    void readSpeed(Line& line) {
        const double from = _percent;
        _percent = toNumber(line.nextWord("the percentage"));
        const double seconds = line.number("over", 0);
        // Without "over" there is a single step, at the time of the line itself.
        const int steps = std::max(rounded(seconds / SPEED_STEP_SECONDS), 1);
        for (int step = 1; step <= steps; ++step) {
            const double time = _now + seconds * step / steps;
            // From 100 to 40 over 1 second takes four steps: 85, 70, 55 and 40, at 0.25, 0.5, 0.75
            // and 1 second.
            const double percent = rounded(std::lerp(from, _percent, double(step) / steps) * 100) / 100.0;
            // The odometer wants its changes in order of time, so a gradual change must be over
            // before the next speed line begins. It gets the same rounded percentage as the game's
            // event, which keeps the computed distances in line with the scroll.
            _stage.odometer.changeSpeed(time, percent);
            addEvent(line, time, "speed", "speed", fmt::to_string(percent));
        }
    }

    void readWave(Line& line, bool isBoss) {
        if (!_stage.scroll.takesEnemies()) fail("a vertical stage makes its own enemies");
        const auto kinds = split(line.nextWord("the kind of enemy"), ",");
        const PathName path = PathName::parse(line.nextWord("the path"));
        const int preset = rounded(line.number("ai", DEFAULT_PRESET));
        if (!isPreset(preset)) fail("there is no preset {}", preset);
        const int count = rounded(line.number("count", 1));
        // An empty list of kinds must stop here, because the loop takes a remainder by its size.
        if (count < 1 || kinds.empty()) fail("a wave needs at least one enemy");
        const auto formation = static_cast<Formation>(line.choice("form", {"line", "vee", "ring"}));
        // Members in a line follow one another along the path. Those of a vee or a ring, and
        // bosses, are released together unless "every" is given.
        const double interval = line.number("every", formation == Formation::line && !isBoss ? 0.4 : 0);
        const Point shift = toPoint(line.option("shift").value_or("0,0"));
        const Point step = toPoint(line.option("step").value_or("0,0"));
        const auto mirroring = static_cast<Mirroring>(line.choice("mirror", {"none", "both", "alternate"}));
        const double depth = line.number("depth", GAME_DEPTH);
        if (isBoss) checkBossPath(path);

        for (int index = 0; index < count; ++index) {
            // Kinds repeat in turn: a list of two with count 5 gives first, second, first, second,
            // first.
            const int kind = toInteger(kinds[index % kinds.size()]);
            if (!isEnemyKind(kind)) fail("there is no kind {}", kind);
            for (const bool isMirrored : {false, true}) {
                // Without mirroring this picks the plain side, and with "alternate" the mirrored
                // side for odd members. With "both" neither side is skipped, so count 3 makes six
                // enemies.
                const bool isItsSide = isMirrored == (mirroring == Mirroring::alternate && index % 2 == 1);
                if (!isItsSide && mirroring != Mirroring::both) continue;
                Cue cue{_now + index * interval,
                        isBoss ? "boss" : "wave",
                        line.where(),
                        {{"depth", depth}, {"AIType", preset}, {"visualType", kind}}};
                if (isBoss) cue.properties["isBoss"] = 1;
                setRoute(cue, line, path, shift + formationOffset(formation, step, index, count), isMirrored);
                _cues.push_back(std::move(cue));
            }
        }
    }

    /// An item can move its path only across the scroll. A shift along it needs a path of its own.
    void setRoute(Cue& cue, const Line& line, PathName name, Point offset, bool isMirrored) {
        const bool isDive = _stage.scroll.isVertical;
        if (isMirrored) {
            (isDive ? name.flipsX : name.flipsY) ^= true;
            // The offset is mirrored with the path, so a formation keeps its shape as a
            // reflection: (30,20) becomes (30,-20), or (-30,20) on a dive.
            offset = isDive ? -std::conj(offset) : std::conj(offset);
        }
        offset = Point(rounded(offset.real()), rounded(offset.imag()));
        // A copy, because `runOn` below lengthens it for the checks alone. The book gets the same
        // length through `use`.
        FlightPath path = _stage.paths.find(name);
        // The game takes a coordinate of exactly 0 to mean that there is none.
        const Point start = path.steps.front().place + offset;
        // Moves a start of 0 to -1, separately for x and y. It must follow the rounding, which can
        // itself produce a 0.
        offset -= Point(start.real() == 0, start.imag() == 0);

        // A member that flies behind the others has further to go before it is off the screen.
        const Point lag = _stage.scroll.axis() * _stage.scroll.along(offset);
        const Point outward = path.steps.back().place - Point(SCREEN_WIDTH, SCREEN_HEIGHT) / 2.0;
        // The product is negative when the member is shifted away from the side on which the path
        // leaves. A path that ends beyond the left edge with a shift of 80 to the right runs on by
        // 120 pixels. A path with a successor does not end here, so it needs nothing.
        const bool endsShort = path.next.empty() && _stage.scroll.along(outward) * _stage.scroll.along(lag) < 0;
        const int runOn = endsShort ? rounded(std::abs(lag) * RUN_ON_FACTOR) : 0;
        path.runOn(runOn);

        cue.properties["pathType"] =
            _stage.paths.use(name, isDive ? Point(0, offset.imag() - DIVE_ENTRY_Y) : offset.real(), runOn);
        // The shift across the scroll goes into the item, while the one along it went into the
        // path above. `finish` sets the remaining coordinate.
        cue.properties[isDive ? "x" : "y"] = isDive ? ENTRY_X + offset.real() : offset.imag();
        checkFlight(cue, line, path, offset);
    }

    void checkFlight(const Cue& cue, const Line& line, const FlightPath& path, Point offset) {
        if (isOnScreen(path.steps.front().place + offset)) _stage.warn(line, "an enemy appears on the screen");
        const int preset = cue.properties["AIType"];
        // For a pursuer only the start is checked: the checks below take the enemy to keep to its
        // path.
        if (isPursuer(preset)) return;
        const bool changesPreset =
            std::ranges::any_of(path.steps, [](const auto& step) { return step.commands.contains("AI"); });
        // A step that sets "AI" may change the preset on the way, so such a path gets no warning.
        if (!keepsPathTiming(preset) && !changesPreset && (path.holds || cue.verb == "boss")) {
            _stage.warn(line,
                        fmt::format("preset {} has a speed of its own: it cannot hold still or close a loop", preset));
        }
        Point end = path.steps.back().place + offset;
        if (path.ridesScroll) {
            const double seconds = path.steps.back().frame / FRAMES_PER_SECOND;
            const Odometer& odometer = _stage.odometer;
            // Takes off what the stage travels during the flight at its slowest. A flight of 6
            // seconds counts as 4 on NORMAL, so at 100 pixels a second the end moves by 400 rather
            // than 600. Subtracting two distances takes in changes of speed on the way.
            end -= _stage.scroll.axis() *
                   (odometer.distanceAt(cue.time + SLOWEST_SCROLL * seconds) - odometer.distanceAt(cue.time));
        }
        if (path.next.empty() && isOnScreen(end)) {
            _stage.warn(line, path.ridesScroll ? "on BEGINNER an enemy vanishes on the screen"
                                               : "an enemy vanishes on the screen");
        }
    }

    // Checks each path that the boss can come to, not just the first. Places are tested as
    // written, without the wave's shift.
    void checkBossPath(const PathName& entry) {
        for (const auto& name : _stage.paths.reachableFrom(entry)) {
            const FlightPath& path = _stage.paths.find(name);
            if (path.next.empty()) fail("{} ends, and a boss that leaves never completes its stage", name.text());
            if (path.ridesScroll) fail("{} rides the scroll, which would carry the boss away", name.text());
            if (std::ranges::none_of(path.steps, isOnScreen, &FlightPath::Step::place)) {
                fail("{} never touches the screen, so the game would remove the boss", name.text());
            }
        }
    }

    void checkOrder() const {
        std::map<std::string, double> first;
        for (const auto& cue : _cues) {
            // `emplace` keeps the earliest time of each verb, which relies on the cues being
            // sorted.
            first.emplace(cue.verb, cue.time);
            // Cues of the same time do not count as after one another, so several bosses may share
            // a moment.
            const auto isAfter = [&](const char* verb) { return first.contains(verb) && cue.time > first[verb]; };
            within(cue.where, [&] {
                // The tolerance lets through cues at the stop itself, such as the speed event that
                // causes it, in spite of rounding.
                if (cue.time > _stage.odometer.stopTime() + 1e-6) fail("nothing is released after speed 0");
                if (cue.isEnemy() && isAfter("endWhenClear")) fail("an enemy comes after endWhenClear");
                if (cue.verb == "boss" && isAfter("boss")) fail("bosses must be released together");
                // Only presence counts here, so at equal times "dark" must stand earlier in the
                // file.
                if ((cue.verb == "light" || cue.verb == "darkSize") && !first.contains("dark"))
                    fail("it needs an earlier dark");
                if (!_stage.scroll.takesEnemies() && (cue.verb == "dark" || cue.verb.starts_with("end"))) {
                    fail("{} is not for a vertical stage", cue.verb);
                }
            });
        }
        const bool ends = first.contains("endStage") || first.contains("endWhenClear") || first.contains("boss") ||
                          first.contains("gameOver");
        // The title screen and stages that take no enemies are exempt.
        if (!ends && _stage.number != 0 && _stage.scroll.takesEnemies())
            fail("nothing ends the stage: it needs endStage, endWhenClear or a boss");
    }

    // Still under construction: its constructor calls `addTimeline` after the scroll, the odometer
    // and the paths have been set up.
    Stage& _stage;
    std::vector<Cue> _cues;
    double _now = 0;
    double _percent = 100;
};

}  // namespace

// Takes the lines by value, because reading uses up their words and the caller's source must stay
// whole.
void addTimeline(Stage& stage, std::vector<Line> lines) {
    TimelineReader reader(stage);
    for (auto& line : lines) line.read([&] { reader.read(line); });
    reader.finish();
}

}  // namespace zumlet::bake
