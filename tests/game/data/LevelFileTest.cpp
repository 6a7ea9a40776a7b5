/*
 * Feeds small level files to `readLevelFile` and checks the sorted lists that come back together
 * with the lines written to the log. The first test covers the conversion of good items, the
 * second the refusal of bad ones. An item either lands in one of the four lists or is left out,
 * and a bad one costs one log line without stopping the read.
 */
#include "game/data/LevelFile.h"

#include <gmock/gmock.h>

#include <nlohmann/json.hpp>

#include "engine/runtime/Host.h"
#include "engine/runtime/Log.h"
#include "game/data/GameVars.h"

namespace zumlet {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class LevelFileTest : public testing::Test {
protected:
    // The text must be valid JSON, since `parse` throws otherwise; only the contents of items are
    // meant to be wrong. The 7 is the level number that appears in the log lines as "level7.json".
    LevelItems read(const std::string& text) {
        const auto file = nlohmann::json::parse(text);
        return readLevelFile(&file, 7);
    }

    // Declared before `capture`, whose callback writes into it, so that it is built first and
    // destroyed last.
    std::vector<std::string> log;
    LogCapture capture{[this](LogLevel, std::string_view line) { log.emplace_back(line); }};
};

TEST_F(LevelFileTest, ScalesEachKindByItsOwnRule) {
    // 960 / 1280 gives the scale 0.75 behind the numbers below.
    const GameVars vars{Capabilities{.screen = {960, 540}}};
    GameVars::SPEED_RATIO = 2.5;
    const LevelItems items = read(R"([
        {"item": "collision", "prop": {"d": 17, "x": 100, "asset": "box", "w": 185, "h": 109, "rot": 90}},
        {"item": "background", "prop": {"sT": "FHGR", "d": 3.5, "x": -61.95, "h": 400, "rot": -1.5, "FPS": 5,
                                        "isHD": 1, "blendMode": "WATER"}},
        {"item": "enemy", "prop": {"x": -61.95, "y": 8, "depth": 17, "pathType": "dive", "isBoss": 1}},
        {"item": "event", "prop": {"x": 4, "y": 0, "type": "displayExclamationBaloonAt", "value": "640x-20.5"}},
        {"item": "event", "prop": {"x": 4, "y": 0, "type": "finishDemo", "value": "undefined"}},
        {"item": "references", "prop": {"asset": "box", "w": 10, "h": 10}},
        {"item": "references", "prop": {"asset": "box", "w": 200.9, "h": 17.3}},
        {"item": "comment", "prop": {}}])");

    EXPECT_THAT(log, IsEmpty());
    ASSERT_EQ(items.scenery.size(), 1U);
    // Scenery is cut to whole numbers towards zero: -61.95 * 0.75 = -46.46 becomes -46, and -1.5
    // degrees becomes -1. The depth keeps its fraction.
    const StageItemData& water = items.scenery[0];
    // The animation keeps its rate at 24 frames a second: the clock counts seconds.
    EXPECT_EQ(std::tuple(water.x, water.rotation, water.FPS, water.depth), std::tuple(-46, -1, 5, 3.5));
    EXPECT_TRUE(water.isWater && water.isHD && !water.isAD);
    // A band of rows 400 design pixels high, scaled once like every other size: 300 at 960x540.
    const BackgroundItemData fill(water);
    EXPECT_EQ(std::tuple(fill.widthToFill, fill.heightToFill, fill.constantLoop), std::tuple(1056, 300, false));

    ASSERT_EQ(items.enemies.size(), 1U);
    // Unlike scenery, an enemy keeps the fraction of its position, -46.4625.
    EXPECT_DOUBLE_EQ(items.enemies[0].x, -61.95 * 0.75);
    EXPECT_TRUE(items.enemies[0].isBoss);

    ASSERT_EQ(items.events.size(), 2U);
    // The value is split at the "x", left unscaled, and the numbers not given are 0.
    EXPECT_THAT(items.events[0].numbers, ElementsAre(640, -20.5, 0, 0));
    // An event of this kind is still listed, but as `none`, and without a log line.
    EXPECT_EQ(items.events[1].type, StageEvent::Type::none);

    ASSERT_EQ(items.obstacles.size(), 1U);
    // The size comes from the references, not from the 185x109 of the item itself. The second
    // entry for "box" counts: 200.9 * 0.75 = 150.675 gives 150 and 17.3 * 0.75 = 12.975 gives 12.
    // It stands after the collision in the file, so the lookup cannot depend on the order of
    // items.
    EXPECT_EQ(std::pair(items.obstacles[0].w, items.obstacles[0].h), std::pair(150, 12));
}

TEST_F(LevelFileTest, ABadItemGetsOneLineAndTheRestIsRead) {
    const GameVars vars{Capabilities{}};
    // Each bad item is paired with a piece of text that its log line must contain, so that the
    // message names the cause.
    const std::pair<std::string, std::string> cases[] = {
        {R"(5)", "kind"},
        {R"({"item": "enemy"})", "prop"},
        {R"({"item": "background", "prop": {"asset": "hill"}})", "\"d\" is missing"},
        {R"({"item": "background", "prop": {"d": "far"}})", "\"d\" is not"},
        {R"({"item": "background", "prop": {"d": 1, "w": 1e300}})", "\"w\" is not"},
        {R"({"item": "background", "prop": {"d": 1, "blendMode": "dodge"}})", "dodge"},
        {R"({"item": "collision", "prop": {"d": 17, "asset": "rock"}})", "no reference for \"rock\""},
        {R"({"item": "enemy", "prop": {"x": 1, "y": 1, "depth": 17}})", "pathType"},
        {R"({"item": "event", "prop": {"x": 1, "y": 1, "type": "speed", "value": "fast"}})", "fast"},
        {R"({"item": "event", "prop": {"x": 1, "y": 1, "type": "speed", "value": "nan"}})", "nan"},
        {R"({"item": "event", "prop": {"x": 1, "y": 1, "type": "releaseParticle", "value": "0,1,5"}})", "0,1,5"},
    };
    for (const auto& [item, reason] : cases) {
        SCOPED_TRACE(item);
        log.clear();
        // A good item goes first, which makes the bad one item 1, as counting starts at 0.
        const LevelItems items = read(R"([{"item": "background", "prop": {"d": 1}}, )" + item + "]");
        EXPECT_THAT(log, ElementsAre(AllOf(HasSubstr("level7.json, item 1"), HasSubstr(reason))));
        // Exactly one item in all four lists together: the good one was kept, and nothing
        // half-read from the bad one slipped in.
        EXPECT_EQ(items.scenery.size() + items.enemies.size() + items.events.size() + items.obstacles.size(), 1U);
    }
}

}  // namespace
}  // namespace zumlet
