#include <algorithm>
#include <array>

#include "bake/jobs/Dice.h"
#include "bake/jobs/Text.h"
#include "bake/stages/Stage.h"

namespace zumlet::bake {
namespace {

using nlohmann::json;

constexpr int TILE_OVERLAP = 2;
/// The game drops a box when its centre is 100 px off the screen.
constexpr double MAX_BOX_WIDTH = 200;
/// Rows and strips outlast the timeline by this long, since the scroll goes on while a boss lives.
constexpr double OVERTIME_SECONDS = 120;
/// Per unit of depth, how far a still stage's scenery shifts as the bee crosses the screen.
constexpr double STILL_SHIFT = 0.02 * SCREEN_WIDTH;
/// A row that is there from the start begins up to this far off the screen, so that rows do not line up.
constexpr double MAX_ROW_STAGGER = 70;
constexpr double MIN_ROW_GAP = 10;
/// The game drops a prop when twice its unscaled size has passed the edge.
constexpr double MAX_MOVING_SCALE = 2;
constexpr Point UNKNOWN_PICTURE_SIZE = {100, 100};

constexpr std::array<Point, 9> ANCHORS = {
    {{0, 0}, {0.5, 0}, {1, 0}, {0, 0.5}, {0.5, 0.5}, {1, 0.5}, {0, 1}, {0.5, 1}, {1, 1}}};
enum class Flip { no, yes, some };

/// "3", or "2..5" for a seeded choice.
double roll(const std::string& text, Dice& dice) {
    const std::size_t dots = text.find("..");
    if (dots == std::string::npos) return toNumber(text);
    return dice.between(toNumber(text.substr(0, dots)), toNumber(text.substr(dots + 2)));
}

/// A picture as it would stand at the start of the stage if the whole stage were laid out at once.
struct Piece {
    std::string name;
    Point size;
    /// Of the picture's own top-left corner.
    Point origin;
    double scale = 1;
    int turn = 0;
    bool isFlipped = false;

    Point placeOf(Point inPicture) const {
        return origin + (isFlipped ? -std::conj(inPicture) : inPicture) * scale * turnBy(turn);
    }
};

/// Reads one line of scenery. A plane at depth d moves d / 17 as far as the stage, so "here at that time" comes down to
/// a place at the start, which `coordinatesOf` turns into the level file's terms.
class SceneryReader {
public:
    SceneryReader(Stage& stage, const Source& source, const PictureSizes& sizes, Line& line)
        : _stage(stage),
          _source(source),
          _sizes(sizes),
          _line(line),
          _isStill(Scroll::hasStillScenery(stage.number)),
          _layout(_isStill ? Scroll::ofStage(0) : stage.scroll),
          _dice(rounded(line.number("seed", 1))) {}

    void read() {
        const std::string verb = _line.nextWord("the kind of scenery");
        _depth = verb == "box" ? GAME_DEPTH : toNumber(_line.required("depth"));
        if (_depth < 0 || (_stage.number == 0 && _depth >= GAME_DEPTH)) fail("this depth is out of range");
        _time = _stage.odometer.toTime(_line.option("at").value_or("0"));
        if (_time > 0 && rate() == 0) fail("scenery that does not move cannot come later");
        if (verb == "box") return readBox();
        readLook();
        const auto names = split(_line.nextWord("the picture"), ",");
        if (names.empty() || (names.size() > 1 && verb != "row")) fail("only a row takes several pictures");
        if (verb == "prop") return addProp(placed(posed(names[0]), false));
        if (verb == "row") return readRow(names);
        if (_layout.direction < 0 && (verb == "strip" || (verb == "fill" && _time > 0))) {
            fail("on a stage that climbs it would appear all at once: use a row");
        }
        if (verb == "fill")
            return addPiece(placed(upright(names[0]), true), {{"sT", _layout.isVertical ? "FV" : "FH"}});
        if (verb == "strip") return readStrip(names[0]);
        if (verb == "area") return readArea(names[0]);
        fail("\"{}\" is not fill, strip, area, prop, row or box", verb);
    }

private:
    bool isInPlayPlane() const { return _depth >= GAME_DEPTH - 1 && _depth <= GAME_DEPTH + 1; }
    double rate() const { return _isStill ? 0 : isInPlayPlane() ? 1 : _depth / GAME_DEPTH; }
    double screenLength() const { return _layout.along({SCREEN_WIDTH, SCREEN_HEIGHT}); }
    double travelBy(double time) const { return rate() * _stage.odometer.distanceAt(time); }

    /// Progress is measured against the travel: 0 is the edge where scenery leaves, `screenLength` where it enters.
    double progressOf(Point place) const {
        return _layout.direction > 0 ? _layout.along(place) : screenLength() - _layout.along(place);
    }
    void advance(Piece& piece, double progress) const {
        piece.origin += _layout.axis() * (_layout.direction * progress);
    }
    double leadingEdgeOf(const Piece& piece) const {
        return std::min({progressOf(piece.placeOf({})), progressOf(piece.placeOf(piece.size)),
                         progressOf(piece.placeOf(piece.size.real())),
                         progressOf(piece.placeOf({0, piece.size.imag()}))});
    }
    /// What enters the screen at `until`.
    double lastProgress() {
        const auto until = _line.option("until");
        const double time = until ? _stage.odometer.toTime(*until) : _stage.duration + OVERTIME_SECONDS;
        return screenLength() + (_isStill ? STILL_SHIFT * _depth : travelBy(time));
    }

    void readLook() {
        constexpr std::array DETAIL_FLAGS = {"isAD", "isHD", "isLD"};
        _look = {{"d", _depth}, {DETAIL_FLAGS[_line.choice("detail", {"all", "high", "low"})], 1}};
        if (const double alpha = _line.number("alpha", 1); alpha != 1) {
            if (alpha < 0.01 || alpha > 1) fail("alpha goes from 0.01 to 1");
            _look["a"] = rounded(alpha * 100);
        }
        if (_line.choice("blend", {"normal", "add", "multiply", "screen", "WATER"}) != 0)
            _look["blendMode"] = _line.required("blend");
    }

    Piece upright(const std::string& name) {
        const auto size = _sizes.find(name);
        if (size != _sizes.end()) return {name, size->second};
        if (name != "cave_fill") _stage.warn(_line, fmt::format("there is no picture \"{}\"", name));
        return {name, UNKNOWN_PICTURE_SIZE};
    }

    Piece posed(const std::string& name) {
        Piece piece = upright(name);
        piece.scale = roll(_line.option("scale").value_or("1"), _dice);
        if (piece.scale <= 0) fail("scale must be above 0");
        piece.turn = rounded(roll(_line.option("turn").value_or("0"), _dice));
        const auto flip = static_cast<Flip>(_line.choice("flip", {"no", "yes", "some"}));
        piece.isFlipped = flip == Flip::yes || (flip == Flip::some && _dice.fraction() < 0.5);
        return piece;
    }

    /// Puts the anchor at x and y at the line's time. Without a place on the axis of travel the piece is about to enter
    /// then, except that a backdrop at the start begins at the screen's corner.
    Piece placed(Piece piece, bool isBackdrop) {
        const Point anchor = ANCHORS[_line.choice("anchor", {"top-left", "top", "top-right", "left", "centre", "right",
                                                             "bottom-left", "bottom", "bottom-right"})];
        const double x = roll(_line.option("x").value_or("0"), _dice);
        const double y = roll(_line.option("y").value_or("0"), _dice);
        const double across = piece.isFlipped ? 1 - anchor.real() : anchor.real();
        piece.origin = Point(x, y) - piece.placeOf({across * piece.size.real(), anchor.imag() * piece.size.imag()});
        if (!_line.option(_layout.isVertical ? "y" : "x") && !_isStill) {
            if (isBackdrop && _time == 0) {
                piece.origin -= _layout.axis() * _layout.along(piece.origin);
            } else {
                advance(piece, screenLength() - leadingEdgeOf(piece));
            }
        }
        advance(piece, travelBy(_time));
        return piece;
    }

    void readRow(const std::vector<std::string>& names) {
        const std::string gap = _line.required("gap");
        const double last = lastProgress();
        for (double progress = _time == 0 ? -_dice.between(0, MAX_ROW_STAGGER) : screenLength() + travelBy(_time);
             progress < last;) {
            Piece piece = placed(posed(_dice.oneOf(names)), false);
            advance(piece, progress - leadingEdgeOf(piece));
            if (!isBehindRearLimit(piece.origin)) addProp(piece);
            const double distance = roll(gap, _dice);
            if (distance < MIN_ROW_GAP) fail("the gap must be {} or more", MIN_ROW_GAP);
            progress += distance;
        }
    }

    void readStrip(const std::string& name) {
        const Piece piece = placed(upright(name), true);
        const int period = rounded(_layout.along(piece.size)) - TILE_OVERLAP;
        if (period < 1) fail("the picture is too small for a tile");
        const auto count = _line.option("tiles");
        const int tiles =
            count ? toInteger(*count) : rounded(std::ceil((lastProgress() - leadingEdgeOf(piece)) / period));
        if (tiles < 1) fail("it ends before it starts");
        // The game squeezes one more tile into what is left over. This is the length at which that comes to nothing.
        const int length = (tiles + 1) * (period - TILE_OVERLAP);
        addPiece(piece, {{"sT", _layout.isVertical ? "FVA" : "FHA"},
                         {_layout.isVertical ? "h" : "w", std::max(length, tiles * period)}});
        for (Piece tile = piece; progressOf(tile.origin) < progressOf(piece.origin) + tiles * period - 1;
             advance(tile, period))
            addBoxesOf(tile);
    }

    void readArea(const std::string& name) {
        Piece piece = upright(name);
        piece.size = toPoint(_line.required("size"));
        addPiece(placed(piece, true), {{"sT", "FA"}, {"w", piece.size.real()}, {"h", piece.size.imag()}});
    }

    void readBox() {
        Piece piece{"", toPoint(_line.nextWord("the size"))};
        piece.turn = rounded(_line.number("turn", 0));
        addBox(placed(piece, false), piece.size / 2.0, piece.size, 0);
    }

    void addProp(const Piece& piece) {
        json properties = {{"sT", "I"}};
        if (piece.scale != 1 || piece.isFlipped)
            properties.update({{"sX", piece.isFlipped ? -piece.scale : piece.scale}, {"sY", piece.scale}});
        if (piece.turn != 0) properties["rot"] = piece.turn;
        if (piece.scale > MAX_MOVING_SCALE && rate() > 0)
            _stage.warn(_line,
                        fmt::format("above scale {} a prop vanishes before it has left the screen", MAX_MOVING_SCALE));
        const int framesPerSecond = rounded(_line.number("fps", 0));
        if (framesPerSecond > 0) properties["FPS"] = framesPerSecond;
        addPiece(piece, properties);
        addBoxesOf(piece);
    }

    void addPiece(const Piece& piece, json properties) {
        const Point place = piece.origin;
        const double creation = progressOf(_stage.scroll.axis() * _stage.scroll.creationLine);
        if (!_isStill && progressOf(place) >= creation &&
            creation - (progressOf(place) - leadingEdgeOf(piece)) < screenLength()) {
            _stage.warn(_line, fmt::format("{} pops into view: it may reach {} px ahead of its corner", piece.name,
                                           creation - screenLength()));
        }
        properties.update(_look);
        properties.update(coordinatesOf(place));
        properties["asset"] = piece.name;
        _stage.items.push_back({{"item", "background"}, {"prop", properties}});
    }

    bool isBehindRearLimit(Point place) const {
        return _stage.scroll.direction * (_stage.scroll.along(place) - _stage.scroll.rearLimit) < 0;
    }

    json coordinatesOf(Point place) const {
        const Scroll& scroll = _stage.scroll;
        if (isBehindRearLimit(place))
            fail("at the start its corner is at {:.0f}, and the game creates nothing past {}", scroll.along(place),
                 scroll.rearLimit);
        const double beyond = scroll.direction * (scroll.along(place) - scroll.creationLine);
        if (beyond >= 0 && rate() == 0) fail("it is too far off the screen ever to be created");
        const double delay = beyond > 0 ? beyond / rate() - beyond : 0;
        place += scroll.axis() * (scroll.startOffset + scroll.direction * delay);
        return {{"x", rounded(place.real())}, {"y", rounded(place.imag())}};
    }

    void addBoxesOf(const Piece& piece) {
        const auto solid = _source.solids.find(piece.name);
        if (solid == _source.solids.end() || !isInPlayPlane() || _line.choice("solid", {"yes", "no"}) != 0) return;
        if (!_look.contains("isAD") || _look.contains("blendMode"))
            fail("a solid picture must show in every detail level");
        for (Line box : solid->second) {
            box.read([&] {
                const Point corner = toPoint(box.nextWord("the box's corner"));
                const Point size = toPoint(box.nextWord("the box's size"));
                addBox(piece, corner + size / 2.0, size, rounded(box.number("turn", 0)));
            });
        }
    }

    /// A wide box becomes several, side by side.
    void addBox(const Piece& piece, Point centre, Point size, int turn) {
        if (size.real() < 1 || size.imag() < 1) fail("a box needs a width and a height");
        const int parts = rounded(std::ceil(size.real() * piece.scale / MAX_BOX_WIDTH));
        const double partWidth = size.real() / parts;
        const int width = rounded(partWidth * piece.scale);
        const int height = rounded(size.imag() * piece.scale);
        const std::string name = fmt::format("box{}x{}", width, height);
        const json reference = {{"item", "references"},
                                {"prop", {{"asset", name}, {"x", 0}, {"y", 0}, {"w", width}, {"h", height}}}};
        if (std::ranges::count(_stage.items, reference) == 0) _stage.items.push_back(reference);
        for (int part = 0; part < parts; ++part) {
            const Point place = piece.placeOf(centre + (part - (parts - 1) / 2.0) * partWidth * turnBy(turn));
            if (isBehindRearLimit(place)) continue;
            json properties = {
                {"asset", name}, {"d", GAME_DEPTH}, {"rot", piece.turn + (piece.isFlipped ? -turn : turn)}};
            properties.update(coordinatesOf(place));
            _stage.items.push_back({{"item", "collision"}, {"prop", properties}});
        }
    }

    Stage& _stage;
    const Source& _source;
    const PictureSizes& _sizes;
    Line& _line;
    bool _isStill;
    /// Still scenery is laid out from left to right, whichever way its stage's events run.
    const Scroll& _layout;
    Dice _dice;
    double _depth = 0;
    double _time = 0;
    json _look;
};

}  // namespace

void addScenery(Stage& stage, const Source& source, const PictureSizes& sizes) {
    for (Line line : source.scenery) line.read([&] { SceneryReader(stage, source, sizes, line).read(); });
}

}  // namespace zumlet::bake
