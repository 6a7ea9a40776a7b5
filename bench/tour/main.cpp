// Measures the game in a real window. bench/measure runs it under Xvfb with a saved-games folder of its own.

#include <fmt/core.h>

#include <algorithm>
#include <cstdlib>
#include <numeric>
#include <string>
#include <vector>

#include "Driver.h"
#include "Gauges.h"
#include "LaunchClock.h"
#include "engine/gfx/Renderer.h"
#include "game/core/Assets.h"
#include "game/stage/InGame.h"

namespace zumlet {
namespace {

constexpr auto USAGE = "usage: tour title | memory | stages [N...] | whole-stages [N...]\n";

// A sampled stage is shown for a quarter of a second in every six, and all through its closing fade.
constexpr int SAMPLE_FRAMES = 15;
constexpr int SAMPLE_PERIOD = 360;
constexpr int CAMPAIGN_PASSES = 3;

struct StageFigures {
    std::vector<double> intervals;
    std::vector<double> frameTimes;
    double processorTime = 0;
    double mostScreens = 0;
    int mostDrawCalls = 0;
};

double percentile(std::vector<double> values, double percent) {
    std::ranges::sort(values);
    return values.empty() ? 0 : values[truncate(std::ceil(static_cast<double>(values.size()) * percent / 100)) - 1];
}

void showSample(Driver& driver, int frames, StageFigures& figures) {
    const double processorBefore = processorMilliseconds();
    double lastShown = 0;
    driver.waitForFrame();  // Time has passed unseen, so this one returns at once and sets the beat.
    for (int frame = 0; frame < frames && driver.isPlayingStage(); ++frame) {
        if (frame > 0) driver.waitForFrame();
        const double begun = wallMilliseconds();
        driver.show();
        const double shown = wallMilliseconds();
        figures.frameTimes.push_back(shown - begun);
        if (frame > 0) figures.intervals.push_back(shown - lastShown);
        lastShown = shown;
        figures.mostScreens = std::max(figures.mostScreens, screensPainted(driver.game().drawList()));
        figures.mostDrawCalls = std::max(figures.mostDrawCalls, driver.game().renderer()->drawCalls());
    }
    figures.processorTime += processorMilliseconds() - processorBefore;
}

StageFigures playStage(Driver& driver, bool whole) {
    const auto& stage = static_cast<const InGame&>(*driver.game().state());
    StageFigures figures;
    while (driver.isPlayingStage()) {
        showSample(driver, whole || stage.hasFilter() ? std::numeric_limits<int>::max() : SAMPLE_FRAMES, figures);
        for (int frame = SAMPLE_FRAMES; frame < SAMPLE_PERIOD && driver.isPlayingStage() && !stage.hasFilter();
             ++frame) {
            driver.skip();
        }
    }
    return figures;
}

void measureStages(Driver& driver, const std::vector<int>& levels, bool whole) {
    fmt::print(
        "| stage | load ms | frames | fps | 99% interval ms | longest frame ms | CPU ms a frame "
        "| most screens painted | most draw calls |\n|---|---|---|---|---|---|---|---|---|\n");
    for (const int level : levels) {
        const double asked = wallMilliseconds();
        driver.showUntilStage(level);
        const double loadTime = wallMilliseconds() - asked;
        const auto [intervals, frameTimes, processorTime, screens, drawCalls] = playStage(driver, whole);
        const double rate = 1000.0 * std::ssize(intervals) / std::accumulate(intervals.begin(), intervals.end(), 0.0);
        fmt::print("| {} | {:.0f} | {} | {:.1f} | {:.1f} | {:.1f} | {:.1f} | {:.1f} | {} |\n", level, loadTime,
                   frameTimes.size(), rate, percentile(intervals, 99), percentile(frameTimes, 100),
                   processorTime / std::ssize(frameTimes), screens, drawCalls);
        std::fflush(stdout);
        driver.game().gotoTitleScreen();
        driver.showUntilTitle();
    }
}

void measureMemory(Driver& driver) {
    Main& game = driver.game();
    fmt::print(
        "| pass | last stage | peak MiB | back at the title MiB | of that, allocated MiB |\n|---|---|---|---|---|\n");
    for (int pass = 1; pass <= CAMPAIGN_PASSES; ++pass) {
        game.gameVars.gameStats.secretLevelEnabled = true;
        GameVars::setDifficulty(GameVars::LEVEL_NORMAL);
        driver.showUntilStage(1);
        int lastStage = 0;
        for (long frame = 0; !game.gameState()->isTitleScreen(); ++frame) {
            // Loading goes at its true pace, since that decides how many pictures wait in memory together.
            const bool loading = !game.assets->loaded;
            if (loading) driver.waitForFrame();
            loading || frame % SAMPLE_PERIOD == 0 ? driver.show() : driver.skip();
            if (!game.isInStage()) continue;
            lastStage = game.gameVars.currentLevel;
            if (!driver.isPlayingStage()) game.gotoNextInterlude();
        }
        driver.show();
        fmt::print("| {} | {} | {:.1f} | {:.1f} | {:.1f} |\n", pass, lastStage, mebibytesOf("VmHWM"),
                   mebibytesOf("VmRSS"), allocatedMebibytes());
        std::fflush(stdout);
        forgetPeakMemory();
    }
}

int tour(std::string_view mode, std::vector<int> levels) {
    if (mode != "title" && mode != "memory" && mode != "stages" && mode != "whole-stages") {
        std::fputs(USAGE, stderr);
        return EXIT_FAILURE;
    }
    if (levels.empty()) {
        levels.resize(StagesData::LAST_STAGE);
        std::iota(levels.begin(), levels.end(), 1);
    }
    Driver driver;
    driver.showUntilTitle();
    driver.game().gameVars.gameStats.secretLevelEnabled = true;
    if (mode == "title") {
        fmt::print("{:.0f}\n", millisecondsSinceLaunch());
    } else if (mode == "memory") {
        measureMemory(driver);
    } else {
        measureStages(driver, levels, mode == "whole-stages");
    }
    return EXIT_SUCCESS;
}

}  // namespace
}  // namespace zumlet

int main(int argc, char** argv) {
    try {
        std::vector<int> levels;
        for (int i = 2; i < argc; ++i) levels.push_back(std::stoi(argv[i]));
        return zumlet::tour(argc > 1 ? argv[1] : "", levels);
    } catch (const std::exception& failure) {
        fmt::print(stderr, "tour: {}\n", failure.what());
        return EXIT_FAILURE;
    }
}
