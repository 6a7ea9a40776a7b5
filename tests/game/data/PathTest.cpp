/*
 * Builds path tables from inline JSON and walks them with Path cursors, checking scaling, step
 * timing, the commands packed into a step's data string and the handling of bad input. The fixture
 * keeps the table, which the cursors and the commands they return depend on, and captures log
 * lines so that a test can demand exactly the messages it expects. Assigning a new table ends the
 * use of anything taken from the old one.
 */
#include "game/data/Path.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/runtime/Log.h"
#include "game/data/PathTable.h"

namespace zumlet {
namespace {

using nlohmann::json;
using testing::ElementsAre;
using testing::HasSubstr;

class PathTest : public testing::Test {
protected:
    /// The commands of a step of the path "a", in a file that has a path "b" as well.
    const StepCommands& commandsOf(const std::string& data) {
        json file = json::parse(R"([{"pathID": "a", "type": "A", "steps": [{"frm": 1, "x": 0, "y": 0}]},
                                    {"pathID": "b", "type": "A", "steps": [{"frm": 1, "x": 0, "y": 0}]}])");
        file[0]["steps"][0]["data"] = data;
        table = PathTable(file, 1);
        // The cursor is a temporary, so the returned reference relies on the commands living in
        // the table, which stays in the fixture. A second call replaces that table, so finish with
        // one result before asking for the next.
        return Path(table.find("a")).processExtraStepData();
    }

    PathTable table;
    std::vector<std::string> errors;
    // Declared after errors, so it is destroyed first and its callback cannot reach a vector that
    // is already gone.
    LogCapture capture{[this](LogLevel, std::string_view line) { errors.emplace_back(line); }};
};

TEST_F(PathTest, ACursorWalksTheScaledStepsOfTheLastPathWithItsId) {
    table = PathTable(json::parse(R"([
        {"pathID": "p", "type": "A", "steps": [{"frm": 1, "x": 0, "y": 0}]},
        {"pathID": "p", "type": "B", "steps": [{"frm": 1, "x": -11, "y": 0}, {"frm": 31, "x": -562, "y": 10},
                                               {"frm": 33.9, "x": -562, "y": 10}]}])"),
                      0.75);
    Path path(table.find("p"));
    EXPECT_EQ(path.type, Path::TYPE_FOLLOWSCROLL);
    EXPECT_FALSE(path.processExtraStepData().hasData);
    EXPECT_EQ(path.getFramesToNextCoords(), 30);
    path.nextStep();
    // The frame count looks ahead from the current step, 31 - 1 = 30 before the move, while the
    // vector describes the move that led into it. At 0.75 the x positions are -8.25 and -421.5,
    // and y goes from 0 to 7.5; fractions are dropped, giving -413 and 7.
    EXPECT_EQ(path.getVectorToNextCoords().vx, -413);
    EXPECT_EQ(path.getVectorToNextCoords().vy, 7);
    EXPECT_FALSE(path.isLastStep());
    // 33.9 - 31 leaves 2.9 frames, which counts as 2.
    EXPECT_EQ(path.getFramesToNextCoords(), 2);
    path.nextStep();
    EXPECT_TRUE(path.isLastStep());
    EXPECT_EQ(path.getFramesToNextCoords(), 0);
    EXPECT_THAT(errors, ElementsAre());
}

TEST_F(PathTest, ALoopEndsWhereItBeganOnASmallScreenToo) {
    table = PathTable(json::parse(R"([{"pathID": "p", "type": "A", "steps": [
        {"frm": 0, "x": 100, "y": 50}, {"frm": 1, "x": 93, "y": 57}, {"frm": 2, "x": 86, "y": 64},
        {"frm": 3, "x": 100, "y": 50}]}])"),
                      0.25);
    // Scaled x runs 25, 23.25, 21.5, 25. Cutting each move to a whole number by itself would give
    // -1, -1 and 3 and leave the loop one pixel off, so the moves have to be differences of
    // positions that are already whole.
    Point drift;
    for (Path path(table.find("p")); !path.isLastStep();) {
        path.nextStep();
        drift.x += path.getVectorToNextCoords().vx;
        drift.y += path.getVectorToNextCoords().vy;
    }
    EXPECT_EQ(drift, Point{});
}

TEST_F(PathTest, ACursorOverNothingHasEnded) {
    Path path(table.find("missing"));
    EXPECT_EQ(path.getFramesToNextCoords(), 0);
    EXPECT_FALSE(path.processExtraStepData().hasData);
    path.nextStep();
    EXPECT_EQ(path.getVectorToNextCoords().vx, 0);
}

TEST_F(PathTest, ReadsEveryCommandAndTheLaterOfTwoHolds) {
    // The second animation replaces the first, the extra field after 201 is ignored, and the
    // unknown sparkle command passes without a log line.
    const StepCommands& commands = commandsOf(
        "animation:move;AI:201:7;rotationMode:5;animation:moveBack;rotation:-45.5;newPaths:b,a;releaseParticle:1,0.5;"
        "doesLoop:yes;sparkle:1");
    EXPECT_EQ(commands.animation, EnemyAnimation::moveBack);
    EXPECT_EQ(commands.AI, 201);
    EXPECT_EQ(commands.rotationMode, RotationMode::lookHorizontal);
    EXPECT_EQ(commands.rotation, -45.5);
    EXPECT_THAT(commands.newPaths, ElementsAre(table.find("b"), table.find("a")));
    ASSERT_TRUE(commands.releaseParticle);
    EXPECT_EQ(commands.releaseParticle->id, 1);
    EXPECT_EQ(commands.releaseParticle->seconds, 0.5);
    EXPECT_TRUE(commands.doesLoop);
    EXPECT_THAT(errors, ElementsAre());
}

TEST_F(PathTest, ACommandWithoutAValueDoesNotCount) {
    const StepCommands& commands = commandsOf("AI:5;AI:;doesLoop;;");
    EXPECT_TRUE(commands.hasData);
    // The later AI has no value, yet it still replaces the 5 before it.
    EXPECT_FALSE(commands.AI);
    EXPECT_FALSE(commands.doesLoop);
    EXPECT_THAT(errors, ElementsAre());
}

TEST_F(PathTest, ABadCommandIsLoggedAndTheOthersHold) {
    for (const std::string bad : {"animation:dance", "AI:many", "rotationMode:6", "rotation:nan", "rotation:1e999",
                                  "releaseParticle:1", "releaseParticle:x,1", "newPaths:nowhere"}) {
        errors.clear();
        const StepCommands& commands = commandsOf(bad + ";doesLoop:1");
        EXPECT_THAT(errors, ElementsAre(HasSubstr(bad)));
        EXPECT_TRUE(commands.doesLoop) << bad;
        EXPECT_FALSE(commands.animation || commands.AI || commands.rotationMode || commands.rotation ||
                     commands.releaseParticle || !commands.newPaths.empty())
            << bad;
    }
}

TEST_F(PathTest, AMalformedPathIsLoggedAndTheOthersHold) {
    const json good = json::parse(R"({"pathID": "good", "type": "A", "steps": [{"frm": 1, "x": 0, "y": 0}]})");
    for (const char* bad : {
             R"(7)",
             R"({"type": "A", "steps": [{"frm": 1, "x": 0, "y": 0}]})",
             R"({"pathID": "p", "type": "C", "steps": [{"frm": 1, "x": 0, "y": 0}]})",
             R"({"pathID": "p", "type": "A", "steps": []})",
             R"({"pathID": "p", "type": "A", "steps": {"frm": 1}})",
             R"({"pathID": "p", "type": "A", "steps": [null]})",
             R"({"pathID": "p", "type": "A", "steps": [{"frm": 1, "x": "0", "y": 0}]})",
             R"({"pathID": "p", "type": "A", "steps": [{"frm": 1, "x": 0, "y": 0, "data": 3}]})",
         }) {
        errors.clear();
        table = PathTable(json::array({json::parse(bad), good}), 1);
        EXPECT_THAT(errors, ElementsAre(HasSubstr("paths.json: item 0"))) << bad;
        EXPECT_EQ(table.size(), 1U) << bad;
        EXPECT_TRUE(table.find("good")) << bad;
    }

    // A document that is an object instead of a list yields an empty table and one message, not an
    // exception.
    errors.clear();
    EXPECT_EQ(PathTable(good, 1).size(), 0U);
    EXPECT_EQ(errors.size(), 1U);
}

}  // namespace
}  // namespace zumlet
