/*
 * Gives stage tests a running game whose level and paths come from JSON built in the test. The
 * item helpers describe enemies and events, open stores them as assets, boots and enters the
 * level, and the accessors then reach into the live stage. The remaining helpers step the game to
 * a death, to the end of the stage, or count what was reported.
 */
#pragma once

#include <gmock/gmock.h>

#include <nlohmann/json.hpp>

#include "game/actors/Player.h"
#include "game/actors/PoolingSystem.h"
#include "game/core/Gui.h"
#include "game/stage/BackgroundSystem.h"
#include "game/stage/InGame.h"
#include "harness/GameHarness.h"

namespace zumlet {

/// The real game, with a stage's level file and the paths file replaced by a few items.
class StageTest : public testing::Test, public GameHarness {
protected:
    using Json = nlohmann::json;

    static constexpr int MEADOW = 3, OAK = 4, HIVE = 6, DIVE = 8, BONUS = 9, LATE_HIVE = 12;
    static constexpr int SHOOT = 'Z', BOMB = 'X';
    static constexpr int NEVER_FIRES = 901;

    using GameHarness::GameHarness;

    /// "hover" flies in and stays in line with the bee; "ram" goes through its starting point.
    static constexpr std::string_view PATHS = R"([
        {"pathID": "hover", "type": "A", "steps": [{"frm": 0, "x": 50, "y": 0},
                                                   {"frm": 30, "x": -400, "y": 0, "data": "newPaths:stay"}]},
        {"pathID": "stay", "type": "A", "steps": [{"frm": 0, "x": 0, "y": 0},
                                                  {"frm": 30, "x": 0, "y": 0, "data": "newPaths:stay"}]},
        {"pathID": "ram", "type": "A", "steps": [{"frm": 0, "x": 50, "y": 10}, {"frm": 60, "x": -1400, "y": 10}]}])";

    /// The level position that a side stage on NORMAL reaches after so many seconds.
    static double after(double seconds) { return 1344 + seconds * 60 * 17 * 0.13 * 0.9; }

    // Items have the shape of level file entries, and x is the level position at which one falls
    // due, which after works out from seconds.
    static Json item(std::string_view kind, Json prop) { return {{"item", kind}, {"prop", std::move(prop)}}; }
    static Json event(double x, std::string_view type, std::string_view value = "undefined") {
        return item("event", {{"x", x}, {"y", 100}, {"type", type}, {"value", value}});
    }
    static Json enemy(double x, std::string_view path, int kind, bool boss = false) {
        return item("enemy", {{"x", x},
                              {"y", 360},
                              {"depth", 17},
                              {"pathType", path},
                              {"visualType", kind},
                              {"AIType", NEVER_FIRES},
                              {"isBoss", boss ? 1 : 0}});
    }

    // The assets must be in place before the stage loads them. The first boot exists to save the
    // detail setting, and the second starts a game that reads it from the saved configuration.
    void open(int level, const std::vector<Json>& items, bool highDetail = true) {
        host.putAsset(fmt::format("assets/data/level{}.json", level), Json(items).dump());
        host.putAsset("assets/data/paths.json", PATHS);
        recordAnalytics();
        boot();
        GameVars::allowHD = highDetail;
        game().saveConfig();
        boot();
        ASSERT_TRUE(enterStage(level));
    }

    // Dereferences the current state, so this and the bee and pool accessors work only while a
    // stage is running. The game variables stay readable after it.
    InGame& stage() { return *state<InGame>(); }
    Player& bee() { return *stage().player; }
    PoolingSystem& pools() { return *stage()._poolSystem; }
    GameVars& vars() { return game().gameVars; }

    // initDie reports whether the death began, so it is tried again on each frame until it does.
    // The second wait returns once the bee is no longer dead.
    void killBee() {
        ASSERT_TRUE(runUntil([this] { return bee().initDie(); }));
        ASSERT_TRUE(runUntil([this] { return !bee()._isDead; }));
    }

    bool runOutOfStage(double seconds = 60) {
        return runUntil([this] { return !game().isInStage(); }, seconds);
    }

    // Matches any part of a line, so "level_completed" also counts "level_completed|L:3 #:0".
    long reported(std::string_view action) const {
        return std::ranges::count_if(analytics,
                                     [action](const std::string& line) { return line.find(action) != line.npos; });
    }
};

}  // namespace zumlet
