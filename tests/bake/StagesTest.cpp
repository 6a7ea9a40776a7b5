/*
 * Compiles small YAML stages and checks the resulting items by where and when they would show on
 * the screen. Each test adds its own text to a shared set of paths and solids, and Compiled holds
 * the source together with the stage made from it. Scenery is checked by playing it through a
 * small model of the level reader, waves by adding the first step of their path to their place of
 * entry. Faults are matched by their message, whether thrown or given as a warning.
 */
#include <gmock/gmock.h>

#include "ScratchFolder.h"
#include "bake/stages/Stage.h"

namespace zumlet::bake {
namespace {

using nlohmann::json;
using testing::ElementsAre;
using testing::HasSubstr;

constexpr auto SHARED = R"(
paths:
  cross: from 1400,100; line -90,200 in=2
  enter: from 1400,360; line 900,360; then loop
  loop: from 900,360; orbit 833,301 360 in=2 ai=203 face=30; hold 1 anim=attack; then loop
solids:
  rock: 0,20 300,40
)";

Source sourceOf(const std::string& yaml) {
    Source source;
    // The shared text goes in first, so a name that a test defines again is reported as already
    // known from here.
    source.add(SHARED, "shared.yaml");
    source.add(yaml, "test.yaml");
    return source;
}

struct Compiled {
    // Members are initialised in the order of their declaration, so source must stay declared
    // before stage, which is built from it. The sizes stand in for real pictures: the rock is 400
    // by 100, the trunk 100 by 700.
    Compiled(int number, const std::string& yaml)
        : source(sourceOf(yaml)), stage(number, source, {{"rock", {400, 100}}, {"trunk", {100, 700}}}) {}

    // In the order of release.
    std::vector<json> all(const char* kind) const {
        std::vector<json> found;
        for (const auto& item : stage.items) {
            // The stage lists its items with the latest release first; inserting at the front
            // turns that round.
            if (item["item"] == kind) found.insert(found.begin(), item["prop"]);
        }
        return found;
    }
    const json& stepsOf(const json& id) const { return stage.paths.entries().at(id)["steps"]; }

    Source source;
    Stage stage;
};

// The level reader's start, look-ahead, screen edge and step per frame on NORMAL.
struct Reader {
    int stage;
    const char* axis;
    double position, ahead, edge, step;
};

// Plays a scenery item frame by frame, at double speed from the fifth second.
double placeAfter(Reader reader, const json& item, double seconds) {
    const double coordinate = item[reader.axis];
    // Depths 16 to 18 all move as 17, the same factor by which the reader's own position advances.
    const double depth = item["d"] >= 16 && item["d"] <= 18 ? 17 : item["d"].get<double>();
    std::optional<double> place;
    for (int frame = 0; frame < seconds * 60; ++frame) {
        const double step = frame < 5 * 60 ? reader.step : 2 * reader.step;
        // Multiplying by the step makes one comparison serve both directions: with a negative
        // step, as on stage 4, the piece is created once the look-ahead has fallen below its
        // coordinate.
        if (!place && (reader.position + reader.ahead - coordinate) * step > 0)
            place = coordinate - reader.position + reader.edge;
        if (place) *place -= step * depth;
        reader.position += step * 17;
    }
    // Throws if the piece was never created, so that cannot pass as a position.
    return place.value();
}

TEST(StagesTest, APropIsWhereItWasAskedToBeAtItsTime) {
    const Reader readers[] = {
        {3, "x", 1344, 640, 1292, 0.117}, {8, "y", 756, 360, 727, 0.18}, {4, "y", 0, -540, 0, -0.18}};
    for (const auto& reader : readers) {
        for (const double depth : {1, 6, 16, 25}) {
            for (const double time : {0.01, 3.0, 40.0}) {
                // The anchor is the rock's centre, so its corner belongs at 500 - 200 = 300 across
                // and 350 - 50 = 300 down, and one expected value serves both axes. The change to
                // speed 200 at 5 seconds is the doubling that placeAfter plays, which the time of
                // 40 seconds puts to the test.
                const Compiled level(reader.stage,
                                     fmt::format("scenery: prop rock depth={} at={} x=500 y=350 anchor=centre\n"
                                                 "timeline: 5 speed 200; 50 gameOver",
                                                 depth, time));
                // A late piece is created up to one frame's travel off its mark.
                EXPECT_NEAR(placeAfter(reader, level.all("background").at(0), time), 300, 6)
                    << reader.stage << " " << depth << " " << time;
            }
        }
    }
}

TEST(StagesTest, BoxesFollowTheirPictureAndStayNarrow) {
    const Compiled level(3, "scenery: prop rock depth=18 at=30 y=500 flip=yes\ntimeline: 1 endStage");
    // A flipped picture is placed by its right edge. Its solid, 300 wide, then reaches from there
    // to the left and is cut into two boxes of 150, with centres 75 and 225 from the edge. The
    // height is 500 + 20 + 40 / 2 = 540.
    const double right = level.all("background").at(0)["x"];
    const auto boxes = level.all("collision");
    ASSERT_EQ(boxes.size(), 2);
    EXPECT_EQ(boxes[0]["x"], right - 75);
    EXPECT_EQ(boxes[1]["x"], right - 225);
    EXPECT_EQ(boxes[0]["y"], 540);
    const json reference = level.all("references").at(0);
    EXPECT_EQ(reference["asset"], boxes[0]["asset"]);
    EXPECT_EQ(reference["w"], 150);
}

TEST(StagesTest, AStripHoldsWholeTiles) {
    const int width =
        Compiled(3, "scenery: strip rock depth=5 tiles=3\ntimeline: 1 endStage").all("background").at(0)["w"];
    // The two checks together admit a single width, 1584: divided by 398 it gives 3, and with 8
    // added it is exactly four times 398.
    EXPECT_EQ(width / 398, 3);
    EXPECT_EQ((width + 2 * (3 + 1)) % 398, 0);
}

TEST(StagesTest, WavesAppearAtTheirPlacesOnTheScreen) {
    const auto starts = [](int stage, const char* options) {
        const Compiled level(stage, fmt::format("timeline: 1 wave 2 cross {}; 9 endStage", options));
        std::vector<Point> points;
        for (const auto& enemy : level.all("enemy")) {
            const json& step = level.stepsOf(enemy["pathType"])[0];
            // Stage 8 scrolls upright, so its enemies enter at a fixed height and keep their own
            // x; on stage 3 it is the other way round. The first step of the path is relative to
            // that point.
            const Point base = stage == 8 ? Point(enemy["x"], 727) : Point(1292, enemy["y"]);
            points.push_back(base + Point(step["x"], step["y"]));
        }
        return points;
    };
    EXPECT_THAT(starts(3, "count=3 form=vee step=50,30"),
                ElementsAre(Point(1400, 100), Point(1450, 70), Point(1450, 130)));
    // Mirroring uses the 1280 by 720 play area: 720 - 120 = 600 on stage 3, and 1280 - 1410 = -130
    // on stage 8. The last case shifts the start to height 0 and expects -1.
    EXPECT_THAT(starts(3, "shift=10,20 mirror=both"), ElementsAre(Point(1410, 120), Point(1410, 600)));
    EXPECT_THAT(starts(8, "count=2 shift=10,20 mirror=alternate"), ElementsAre(Point(1410, 120), Point(-130, 120)));
    EXPECT_THAT(starts(3, "shift=0,-100"), ElementsAre(Point(1400, -1)));
}

TEST(StagesTest, ABossLoopClosesAndKeepsItsCommands) {
    const Compiled level(3, "timeline: 9 boss 50 enter/y");
    const std::string command = level.stepsOf(level.all("enemy").at(0)["pathType"]).back()["data"];
    // The entry path ends in a command whose part after the colon is the id of the loop. The loop
    // must end in the same command, at the place where it began, or the boss would stop or jump
    // after one round.
    const json& loop = level.stepsOf(command.substr(command.find(':') + 1));
    EXPECT_EQ(loop.back()["data"], command);
    // Two seconds of orbit and one of hold, at 60 frames a second.
    EXPECT_EQ(loop.back()["frm"], 180);
    for (const char* axis : {"x", "y"}) EXPECT_EQ(loop.back()[axis], loop[0][axis]);
    EXPECT_EQ(loop[1]["data"], "AI:203;rotation:150");
    EXPECT_EQ(loop[loop.size() - 2]["data"], "animation:attack;rotation:150");
}

TEST(StagesTest, LinesOfOneTimeRunInOrder) {
    // The end is written first but must come last, 900 pixels after the others. The two lines at 0
    // keep their written order.
    const auto events = Compiled(3, "timeline: 900px endStage; 0 dark; 0 warnAt 60,400").all("event");
    ASSERT_EQ(events.size(), 3);
    EXPECT_EQ(events[0]["type"], "createMaskCave");
    EXPECT_EQ(events[1]["value"], "60x400");
    EXPECT_EQ(events[2]["x"].get<int>() - events[0]["x"].get<int>(), 900);
}

TEST(StagesTest, TrapsAreReported) {
    const struct {
        int stage;
        const char* yaml;
        const char* message;
    } cases[] = {
        {3, "timeline: 1 wave 2 cross", "nothing ends the stage"},
        {3, "timeline:\n- 1 endStage\n- 2 wave 2 cross cuont=3", "test.yaml:3: cuont="},
        {3, "timeline: 1 boss 50 cross", "never completes"},
        {3, "timeline: 1 boss 50 enter count=2 every=1", "together"},
        {3, "timeline: 1 speed 0; 2 endStage", "after speed 0"},
        {3, "timeline: 1 endWhenClear; 2 wave 2 cross", "after endWhenClear"},
        {3, "timeline: 1 light; 2 endStage", "earlier dark"},
        {4, "timeline: 1 wave 2 cross", "its own enemies"},
        {3, "paths:\n  cross: from 0,0; hold 1", "already at shared.yaml:3"},
        {3, "paths:\n  a: from 1400,9; line 9,9; then loop\ntimeline: 1 boss 50 a", "but loop starts at 900,360"},
        {3, "scenery: prop rock depth=5 x=-200\ntimeline: 1 endStage", "creates nothing"},
        {4, "scenery: prop trunk depth=9 at=20", "pops into view"},
        {3, "timeline: 1 wave 2 loop; 2 endStage", "appears on the screen"},
        {3, "paths:\n  a: from 1400,9; line 9,9\ntimeline: 1 wave 2 a; 2 endStage", "vanishes"},
        {3, "timeline: 1 boss 50 enter ai=16", "a speed of its own"},
    };
    for (const auto& test : cases) {
        // Joins the warnings into a failure of its own, so that they can be matched just like
        // thrown errors. A stage without warnings fails with an empty text, which holds none of
        // the messages.
        const auto compile = [&] { fail("{}", fmt::join(Compiled(test.stage, test.yaml).stage.warnings, "\n")); };
        EXPECT_THAT(failureOf(compile), HasSubstr(test.message)) << test.yaml;
    }
}

}  // namespace
}  // namespace zumlet::bake
