#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <nlohmann/json.hpp>
#include <numbers>
#include <string>
#include <utility>
#include <vector>

#include "game/actors/Enemy.h"
#include "game/actors/EnemyShot.h"
#include "game/actors/Player.h"
#include "game/actors/PlayerShot.h"
#include "game/actors/PoolingSystem.h"
#include "game/stage/BackgroundSystem.h"
#include "game/stage/InGame.h"
#include "game/stage/ObstacleLayer.h"
#include "game/util/CustomVector.h"
#include "harness/GameHarness.h"
#include "rates/Settings.h"

namespace zumlet {
namespace {

enum Figure { SHOTS_MET, BEE_MET, OBSTACLE_MET, PATH_STEPS, TURN, FIGURE_COUNT };
enum Crossing { SHOT_AND_ENEMY, SHOT_AND_BEE, SHOT_AND_OBSTACLE, CROSSING_COUNT };

/// What meets at 60 frames a second meets at every rate. A long frame may also find some that met only between two
/// frames at 60, but not many more: half as many again would be a box drawn out far beyond its step. A path's
/// segments end on whole pixels, which on screens narrower than 1280 makes one 6-frame step a pixel longer than the
/// next, a pixel in 26 at 854x400.
constexpr FigureRule RULES[FIGURE_COUNT] = {
    {"a shot and an enemy that cross each other, share met", 0.5},
    {"enemy shots across a bee that moves, share met", 0.5},
    {"shots up past an obstacle that scrolls, share met", 0.5},
    {"an enemy's steps along a path, largest over smallest", 0.05},
    {"a smooth turn at the player's detail a sixth of a second in, share done", 0.02},
};

struct CrossingRule {
    const char* name;
    /// Held to the same screen at 60 frames a second rather than to the first setting: the obstacle's place and size
    /// are cut to whole pixels, which on another screen moves its sides under the shots that graze them.
    bool onItsOwnScreen;
};

constexpr CrossingRule CROSSINGS[CROSSING_COUNT] = {
    {"of those pairs that met at 60 frames a second, share met", false},
    {"of those shots that met the bee at 60 frames a second, share met", false},
    {"of those shots that met the obstacle at 60 frames a second, share met", true},
};

/// The run that a crossing at a setting is held to.
std::size_t referenceOf(int crossing, std::size_t run) {
    if (!CROSSINGS[crossing].onItsOwnScreen) return 0;
    for (std::size_t other = 0; other < std::size(SETTINGS); ++other) {
        if (SETTINGS[other].fps == GameVars::ORIGINAL_FPS && SETTINGS[other].screen == SETTINGS[run].screen) {
            return other;
        }
    }
    ADD_FAILURE() << "no setting at 60 frames a second on the screen of " << SETTINGS[run].name();
    return 0;
}

using Figures = std::array<double, FIGURE_COUNT>;
/// Whether each pair met.
using Meetings = std::array<std::vector<bool>, CROSSING_COUNT>;

constexpr int SIDE_STAGE = 3;
constexpr int KIND = 12;     ///< 35 by 20, 5 hit points.
constexpr int SILENT = 900;  ///< Keeps the path's timing, never turns or fires.
constexpr int TURNING = 901;
constexpr double SHOT_SPEED = 38, ENEMY_SHOT_SPEED = 8;
constexpr double OBSTACLE_SIZE = 16, OBSTACLE_DEPTH = 17;  ///< As the game plane's snags and acorns scroll.

/// Waits half a second, then flies down at 15 design pixels a frame. Every length is whole on every screen.
constexpr const char* PATHS = R"([
    {"pathID": "drop", "type": "A", "steps": [{"frm": 1, "x": 0, "y": 0}, {"frm": 31, "x": 0, "y": 0},
        {"frm": 121, "x": 0, "y": 1350}]},
    {"pathID": "turn", "type": "A", "steps": [{"frm": 1, "x": 0, "y": 0}, {"frm": 61, "x": -200, "y": 0},
        {"frm": 121, "x": -373.2, "y": -100}]}])";

/// Left at 8 design pixels a frame, in steps of 6 frames as the shipped paths' curves are cut.
std::string straightPath() {
    nlohmann::json steps = nlohmann::json::array();
    for (int step = 0; step <= 20; ++step) steps.push_back({{"frm", 1 + 6 * step}, {"x", -48 * step}, {"y", 0}});
    return nlohmann::json::array({{{"pathID", "straight"}, {"type", "A"}, {"steps", steps}}}).dump();
}

/// The game at a setting, with the detail that a player at that rate has. Stage 3 is played empty.
class ContactRun : public GameHarness {
public:
    explicit ContactRun(const Setting& setting)
        : GameHarness({.capabilities = {.cpuArchitecture = setting.fps == GameVars::LOW_FPS ? "ARM" : "x86",
                                        .screen = setting.screen}}),
          _fps(setting.fps) {
        host.putAsset(fmt::format("assets/data/level{}.json", SIDE_STAGE), "[]");
        boot();
        GameVars::allowHD = setting.fps == GameVars::ORIGINAL_FPS;
        game().saveConfig();
        boot();
        EXPECT_EQ(game().runtime.frameRate(), _fps);
    }

    Meetings meetings;

    Figures measure() {
        Figures figures{};
        enter();
        PathTable shipped = std::exchange(game().enemyPaths, testPaths());
        figures[SHOTS_MET] = share(meetings[SHOT_AND_ENEMY] = shotsMet());
        figures[BEE_MET] = share(meetings[SHOT_AND_BEE] = beeMet());
        figures[OBSTACLE_MET] = share(meetings[SHOT_AND_OBSTACLE] = obstacleMet());
        figures[PATH_STEPS] = pathSteps();
        figures[TURN] = turn();
        game().enemyPaths = std::move(shipped);
        EXPECT_TRUE(errors.empty()) << errors.front();
        return figures;
    }

private:
    static double share(const std::vector<bool>& met) {
        return static_cast<double>(std::ranges::count(met, true)) / static_cast<double>(met.size());
    }

    static PathTable testPaths() {
        nlohmann::json paths = nlohmann::json::parse(PATHS);
        for (auto& path : nlohmann::json::parse(straightPath())) paths.push_back(path);
        return {paths, GameVars::REDUCTION_RATIO};
    }

    InGame& stage() { return *state<InGame>(); }
    Player& bee() { return *stage().player; }
    PoolingSystem& pools() { return *stage()._poolSystem; }
    int frames(double seconds) const { return roundHalfUp(seconds * _fps); }
    static Point design(double x, double y) { return {GameVars::scaled(x), GameVars::scaled(y)}; }

    void enter() {
        GameVars::invinciblePlayer = true;
        ASSERT_TRUE(enterStage(SIDE_STAGE));
        ASSERT_TRUE(runUntil([this] { return game().playing && bee().isReady(); }));
    }

    Enemy& place(const std::string& path, int preset, Point at) {
        const EnemyEventData record{
            .x = at.x, .y = at.y, .depth = 17, .path_type = path, .AI_type = preset, .visual_type = KIND};
        return pools().placeNewEnemy(record, truncate(at.x), truncate(at.y));
    }

    /// An enemy flies down across the way of a shot to the right, which is fired a little earlier or later each time.
    /// Both move on the same frame, from where they would be at 60 frames a second.
    std::vector<bool> shotsMet() {
        std::vector<bool> met;
        for (int lead = -160; lead <= 160; lead += 8) {
            Enemy& enemy = place("drop", SILENT, design(768, 184));
            step(frames(0.5) + 1);  // The wait, and the frame that begins the drop.
            const double hitPoints = enemy.hitPoints();
            const Point from = design(312 + lead, 360);
            pools().createNewBullet(truncate(from.x), truncate(from.y), 90, GameVars::perFrame(SHOT_SPEED));
            step(frames(2));
            met.push_back(enemy.hitPoints() < hitPoints);
            EXPECT_FALSE(enemy._inUse);
        }
        return met;
    }

    /// The bee flies down at full speed across the way of a shot to the left, fired higher or lower each time. A
    /// blinking bee takes up the shots that touch it.
    std::vector<bool> beeMet() {
        std::vector<bool> met;
        const EnemyRecord record = EnemyData::getData(PathChoice::continuePath(), KIND, SILENT);
        for (int lead = -64; lead <= 64; lead += 4) {
            const Point start = design(128, 96);
            bee().setPosition(start.x, start.y);
            bee().setReady();
            host.pressKey('S');
            step(frames(0.5));
            const double beeY = bee().y;
            const Point from{bee().x + GameVars::scaled(ENEMY_SHOT_SPEED * 12), beeY + GameVars::scaled(9 * 12 + lead)};
            EnemyShot* shot = pools().createNewEnemyBullet(ShotType::nonDestructible, from.x, from.y,
                                                           {-GameVars::perFrame(ENEMY_SHOT_SPEED), 0},
                                                           ShooterType::fixedDirection, record.shootMod);
            EXPECT_TRUE(shot);
            if (!shot) return met;
            step(frames(0.5));
            met.push_back(!shot->_inUse && shot->x > 0);
            host.releaseKey('S');
            step(frames(1));
        }
        return met;
    }

    /// A shot flies straight up past a small obstacle that scrolls left, fired a little further right each time: only
    /// the obstacle moves across the shot's way, so a shot that grazes its right side meets it early in a long frame.
    std::vector<bool> obstacleMet() {
        std::vector<bool> met;
        for (int lead = -40; lead <= 16; ++lead) {
            CollisionEventData item;
            const Point at = design(800, 300);
            item.x = truncate(at.x);
            item.y = truncate(at.y);
            item.w = item.h = GameVars::scaledPixels(OBSTACLE_SIZE);
            item.depth = OBSTACLE_DEPTH;
            stage().bg->addObstacle(std::make_unique<ObstacleLayer>(stage(), item));
            const Point from = design(800 + lead, 600);
            pools().createNewBullet(truncate(from.x), truncate(from.y), 0, GameVars::perFrame(SHOT_SPEED));
            const auto flying =
                std::ranges::find_if(pools()._playerShotPool, [](const auto& shot) { return shot->_inUse; });
            EXPECT_NE(flying, pools()._playerShotPool.end());
            if (flying == pools()._playerShotPool.end()) return met;
            step(frames(0.2));  // Past the obstacle, and still on the screen.
            met.push_back(!(*flying)->_inUse);
            stage().bg->obstacles.clear();
            step(frames(0.3));
            EXPECT_FALSE((*flying)->_inUse);
        }
        return met;
    }

    /// The steps of an enemy that keeps a straight path's timing, from its second segment to its last but one.
    double pathSteps() {
        Enemy& enemy = place("straight", SILENT, design(1200, 360));
        step(frames(0.2));
        double largest = 0, smallest = 1e9;
        for (int frame = 0; frame < frames(1.4); ++frame) {
            const double before = enemy.x;
            step();
            largest = std::max(largest, before - enemy.x);
            smallest = std::min(smallest, before - enemy.x);
        }
        EXPECT_TRUE(runUntil([&enemy] { return !enemy._inUse; }));
        return largest / smallest;
    }

    /// Left for a second, then a turn of 30 degrees up, smaller than those that are taken in one frame.
    double turn() {
        const Enemy& enemy = place("turn", TURNING, design(1024, 360));
        step(frames(0.5));
        const double from = enemy.rotation;
        for (int frame = 0; enemy.rotation == from && frame < frames(3); ++frame) step();
        step(frames(1.0 / 6) - 1);
        const double turned = (enemy.rotation - from) / CustomVector::degreesToRadians(30);
        EXPECT_TRUE(runUntil([&enemy] { return !enemy._inUse; }));
        return turned;
    }

    const int _fps;
};

TEST(Contacts, WhatMeetsAndHowEnemiesFlyAreAlikeAtEveryRate) {
    std::vector<Figures> table;
    std::vector<Meetings> meetings;
    for (const Setting& setting : SETTINGS) {
        ContactRun run(setting);
        table.push_back(run.measure());
        meetings.push_back(run.meetings);
    }

    printSettingNames(74);
    printFigures(table, 74, [](std::size_t figure) { return RULES[figure].name; });

    for (int crossing = 0; crossing < CROSSING_COUNT; ++crossing) {
        std::printf("%-74s", CROSSINGS[crossing].name);
        for (std::size_t run = 0; run < table.size(); ++run) {
            const std::vector<bool>& atReference = meetings[referenceOf(crossing, run)][crossing];
            const std::vector<bool>& here = meetings[run][crossing];
            ASSERT_EQ(here.size(), atReference.size());
            int kept = 0, wanted = 0;
            for (std::size_t pair = 0; pair < here.size(); ++pair) {
                if (!atReference[pair]) continue;
                ++wanted;
                kept += here[pair] ? 1 : 0;
            }
            std::printf("%18.4f", static_cast<double>(kept) / wanted);
            EXPECT_EQ(kept, wanted) << CROSSINGS[crossing].name << ", at " << SETTINGS[run].name();
        }
        std::printf("\n");
    }

    const Figures& reference = table.front();
    EXPECT_GT(reference[SHOTS_MET], 0.2);
    EXPECT_LT(reference[SHOTS_MET], 0.8);
    EXPECT_GT(reference[BEE_MET], 0.2);
    EXPECT_LT(reference[BEE_MET], 0.8);
    EXPECT_GT(reference[OBSTACLE_MET], 0.2);
    EXPECT_LT(reference[OBSTACLE_MET], 0.8);
    for (std::size_t run = 1; run < table.size(); ++run) {
        for (int figure = 0; figure < FIGURE_COUNT; ++figure) {
            EXPECT_NEAR(table[run][figure], reference[figure], RULES[figure].tolerance * std::abs(reference[figure]))
                << RULES[figure].name << ", at " << SETTINGS[run].name();
        }
    }
}

}  // namespace
}  // namespace zumlet
