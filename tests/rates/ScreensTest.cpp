#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "game/core/Assets.h"
#include "game/screens/AfterStageTest.h"
#include "game/screens/InterludeAds.h"
#include "game/screens/KillsTable.h"
#include "rates/Settings.h"

namespace zumlet {
namespace {

/// The interlude's tally, in seconds: each may differ from its time at 60 frames a second by a frame at its own rate.
enum Pace { OPENING, COUNT, COUNT_HELD, SECONDS_TO_TABLE, TABLE_STEP, TABLE_TO_TOTAL, TOTAL_TO_END, PACE_COUNT };

/// Shares of the screen's width, as far as they may differ from those at 60 frames a second on 1280x720.
enum Share { KILL_RISE, STAR_EXIT, SHARE_COUNT };

constexpr const char* SHARE_NAMES[SHARE_COUNT] = {
    "a kind killed rises into the table by",
    "the stars leave for an advert, beyond the sides by",
};
constexpr double SHARE_TOLERANCE = 0.02;

constexpr const char* PACE_NAMES[PACE_COUNT] = {
    "from the interlude's start to the first second counted",
    "sixty seconds counted",
    "sixty seconds counted with a finger held down",
    "from the last second to the first kill shown",
    "from one kill shown to the next",
    "from the last kill shown to the total",
    "from the total to the final score",
};

using Paces = std::array<double, PACE_COUNT>;
using Shares = std::array<double, SHARE_COUNT>;

constexpr int VERTICAL_STAGE = 12;
constexpr int SECONDS_LEFT = 60;
const std::map<int, int> KILLS = {{2, 3}, {10, 2}};

/// A store's build, whose adverts never come.
struct GameWithAds : Main {
    using Main::Main;
    bool checkDisplayAd() override { return GameVars::hasAds; }
    bool showAd(double, double) override { return false; }
    void showInterlude() override { enterState(std::make_unique<InterludeAds>(gameVars)); }
};

/// A tablet at that rate and size, so that a finger on the pad counts as it does on a phone.
class TallyRun : public AfterStage {
public:
    explicit TallyRun(const Setting& setting)
        : AfterStage({.capabilities = {.cpuArchitecture = setting.fps == 60 ? "x86" : "ARM",
                                       .screen = setting.screen,
                                       .touchScreen = true}}) {
        boot<GameWithAds>();
        GameVars::allowHD = setting.fps != GameVars::LOW_FPS;
        game().saveConfig();
        boot<GameWithAds>();
        EXPECT_EQ(game().runtime.frameRate(), setting.fps);
    }

    Paces measure() {
        Paces paces{};
        EXPECT_TRUE(enterStage(VERTICAL_STAGE));  // Which spreads the touch pad over the screen.
        std::vector<double> changes = tally(false);
        // The opening line, sixty seconds, the time bonus, the two kinds killed, the total and the final score.
        EXPECT_EQ(changes.size(), 1 + SECONDS_LEFT + 1 + 2 + 1 + 1) << "the tally's steps";
        if (changes.size() < 66) return paces;
        paces[OPENING] = changes[1] - changes[0];
        paces[COUNT] = changes[SECONDS_LEFT] - changes[1];
        paces[SECONDS_TO_TABLE] = changes[62] - changes[61];
        paces[TABLE_STEP] = changes[63] - changes[62];
        paces[TABLE_TO_TOTAL] = changes[64] - changes[63];
        paces[TOTAL_TO_END] = changes[65] - changes[64];

        // Several seconds may be counted in one frame.
        changes = tally(true);
        if (changes.size() > 1) paces[COUNT_HELD] = _lastSecondAt - changes[1];
        EXPECT_LE(_mostOfASoundInAFrame, 1) << "times that a sound played in one frame";
        return paces;
    }

    Shares measureShares() {
        Shares shares{};
        EXPECT_TRUE(enterStage(VERTICAL_STAGE));
        GameVars& vars = game().gameVars;
        vars.currentLevel = VERTICAL_STAGE;
        vars.timer = 0;
        vars.gameStats.currentStageKills.fill(0);
        vars.gameStats.currentStageKills[2] = 1;
        GameVars::hasAds = true;
        game().gotoNextInterlude();
        step();
        const auto& entry = dynamic_cast<const Node&>(state<Interlude>()->killsTable().childAt(0));
        const double placed = entry.y;
        EXPECT_TRUE(runUntil([&] { return entry.visible; }));
        wait(1);
        shares[KILL_RISE] = (placed - entry.y) / GameVars::SCREEN_X;

        EXPECT_TRUE(runUntil([this] { return state<Interlude>()->isTallyOver() && game().assets->loaded; }));
        press('Z');
        wait(2);
        const Interlude& interlude = *state<Interlude>();
        shares[STAR_EXIT] =
            (interlude.star(true).x - GameVars::SCREEN_X - interlude.star(false).x) / (2.0 * GameVars::SCREEN_X);
        GameVars::hasAds = false;
        return shares;
    }

private:
    /// The times of the tally's steps, from the interlude's first frame until the tally is over: each changes the bonus
    /// line, or shows a kind killed with a bang.
    std::vector<double> tally(bool fingerDown) {
        clearStage(VERTICAL_STAGE, SECONDS_LEFT, KILLS);
        const Point middle{GameVars::SCREEN_X / 2.0, GameVars::SCREEN_Y_KEEP_RATIO / 2};
        if (fingerDown) host.touchDown(middle);

        std::vector<double> changes;
        std::string shown;
        const double frame = 1.0 / game().runtime.frameRate();
        for (double time = 0; time < 30 && state<Interlude>(); time += frame) {
            const std::string now = fmt::format("{}|{}", state<Interlude>()->bonusText(), host.sounds.count("boom"));
            if (changes.empty() || now != shown) {
                shown = now;
                changes.push_back(time);
                if (now.starts_with("0 ")) _lastSecondAt = time;
            }
            if (state<Interlude>()->isTallyOver()) break;
            const std::size_t before = host.sounds.played.size();
            step();
            std::map<std::string, int> playedNow;
            for (std::size_t i = before; i < host.sounds.played.size(); ++i) {
                _mostOfASoundInAFrame = std::max(_mostOfASoundInAFrame, ++playedNow[host.sounds.played[i].id]);
            }
        }
        if (fingerDown) host.touchUp(middle);
        step();
        return changes;
    }

    double _lastSecondAt = 0;
    int _mostOfASoundInAFrame = 0;
};

TEST(Screens, TheTallyKeepsItsPaceAtEveryFrameRate) {
    std::vector<Paces> table;
    for (const Setting& setting : SETTINGS) {
        SCOPED_TRACE(setting.name());
        table.push_back(TallyRun(setting).measure());
    }

    printSettingNames(56);
    printFigures(table, 56, [](std::size_t pace) { return PACE_NAMES[pace]; });
    for (std::size_t run = 1; run < table.size(); ++run) {
        for (int pace = 0; pace < PACE_COUNT; ++pace) {
            EXPECT_NEAR(table[run][pace], table.front()[pace], 1.0 / SETTINGS[run].fps + 1e-9)
                << PACE_NAMES[pace] << ", at " << SETTINGS[run].name();
        }
    }
}

TEST(Screens, TheInterludeKeepsItsPlacesOnEveryScreen) {
    std::vector<Shares> table;
    for (const Setting& setting : SETTINGS) table.push_back(TallyRun(setting).measureShares());

    printSettingNames(56);
    printFigures(table, 56, [](std::size_t share) { return SHARE_NAMES[share]; });
    for (std::size_t run = 1; run < table.size(); ++run) {
        for (int share = 0; share < SHARE_COUNT; ++share) {
            EXPECT_NEAR(table[run][share], table.front()[share], SHARE_TOLERANCE * table.front()[share])
                << SHARE_NAMES[share] << ", at " << SETTINGS[run].name();
        }
    }
}

}  // namespace
}  // namespace zumlet
