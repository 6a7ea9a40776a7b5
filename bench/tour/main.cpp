// Measures the game in a real window. bench/measure runs it under Xvfb with a saved-games folder of its own.

#include <fmt/core.h>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <numeric>
#include <string>
#include <vector>

#include "Driver.h"
#include "Gauges.h"
#include "LaunchClock.h"
#include "engine/gfx/Renderer.h"
#include "game/core/Assets.h"
#include "game/core/Menu.h"
#include "game/stage/InGame.h"

namespace zumlet {
namespace {

constexpr auto USAGE =
    "usage: tour [low] title | memory | stages [N...] | whole-stages [N...] | loads [N...] | screens\n"
    "  low: at low detail, as a player who chose it\n";

// A sampled stage is shown for a quarter of a second in every six, and all through its closing fade.
constexpr double SAMPLE_SECONDS = 0.25;
// At 60 frames a second this is 15 frames shown and 345 skipped.
constexpr double SAMPLE_PERIOD_SECONDS = 6;
constexpr int CAMPAIGN_PASSES = 3;
constexpr double TITLE_SECONDS = 5;
constexpr double MENU_PAGE_SECONDS = 2;
// An odd number, so that the median is one of the measured times.
constexpr int LOADS_A_STAGE = 7;

// Every page of the menu that the title screen reaches, in the order of its main page.
constexpr const char* MENU_PAGES[] = {Menu::MAIN_SCREEN, "controllers", "Audio", "Graphics",        "help",
                                      "cheat",           "statsPage",   "exit",  Menu::WORLD_SCREEN};

// What one or more samples of frames add up to. Each sample has one interval fewer than it has
// frames, since its first frame follows time that was not shown.
struct Figures {
    std::vector<double> intervals;
    std::vector<double> frameTimes;
    double processorTime = 0;
    double mostScreens = 0;
    int mostDrawCalls = 0;

    // Frames a second over the summed intervals: 14 of them lasting 280 ms in all give 50. With no
    // intervals this is 0/0 and prints as nan.
    double rate() const {
        return 1000.0 * std::ssize(intervals) / std::accumulate(intervals.begin(), intervals.end(), 0.0);
    }
    // The processor time is that of the whole sample, with the waits and the counting between
    // frames, shared among the frames shown.
    double processorTimeAFrame() const { return processorTime / std::ssize(frameTimes); }
};

// The nearest-rank percentile: of 200 values, 99% is the 198th smallest and 100% the largest. The
// percentage must be above 0, or the index falls before the first value. The values come as a copy
// because they are sorted here.
double percentile(std::vector<double> values, double percent) {
    std::ranges::sort(values);
    return values.empty() ? 0 : values[truncate(std::ceil(static_cast<double>(values.size()) * percent / 100)) - 1];
}

int framesOf(const Driver& driver, double seconds) {
    return roundHalfUp(seconds * driver.game().runtime.frameRate());
}

/// Shows frames at the game's pace while `going` holds, at most that many.
void showSample(Driver& driver, int frames, const std::function<bool()>& going, Figures& figures) {
    const double processorBefore = processorMilliseconds();
    double lastShown = 0;
    driver.waitForFrame();  // Time has passed unseen, so this one returns at once and sets the beat.
    for (int frame = 0; frame < frames && going(); ++frame) {
        if (frame > 0) driver.waitForFrame();
        const double begun = wallMilliseconds();
        driver.show();
        const double shown = wallMilliseconds();
        // The time of the work alone, without the wait. The interval below runs from one shown
        // frame to the next and includes it.
        figures.frameTimes.push_back(shown - begun);
        if (frame > 0) figures.intervals.push_back(shown - lastShown);
        lastShown = shown;
        // The counting comes after both clock readings, so it adds nothing to this frame's own
        // time.
        figures.mostScreens = std::max(figures.mostScreens, screensPainted(driver.game().drawList()));
        figures.mostDrawCalls = std::max(figures.mostDrawCalls, driver.game().renderer()->drawCalls());
    }
    figures.processorTime += processorMilliseconds() - processorBefore;
}

// Plays the present stage to its end, or to the driver's time limit. Shown samples take turns with
// skipped frames, unless the whole stage is wanted or a filter lies over it; then the sample has
// no limit of its own and ends with the stage.
Figures playStage(Driver& driver, bool whole) {
    // The reference is good only while this stage is the game's state, so isPlayingStage is asked
    // before each use of it.
    const auto& stage = static_cast<const InGame&>(*driver.game().state());
    const auto playing = [&driver] { return driver.isPlayingStage(); };
    const int sampleFrames = framesOf(driver, SAMPLE_SECONDS);
    const int samplePeriod = framesOf(driver, SAMPLE_PERIOD_SECONDS);
    Figures figures;
    while (driver.isPlayingStage()) {
        showSample(driver, whole || stage.hasFilter() ? std::numeric_limits<int>::max() : sampleFrames, playing,
                   figures);
        // Skipping stops as soon as a filter appears, so that the next sample begins there and
        // shows the rest.
        for (int frame = sampleFrames; frame < samplePeriod && driver.isPlayingStage() && !stage.hasFilter(); ++frame) {
            driver.skip();
        }
    }
    return figures;
}

// Prints one row for each stage. The game must be at the title screen on entry, and is brought
// back there after each stage, so that every load starts from the same place.
void measureStages(Driver& driver, const std::vector<int>& levels, bool whole) {
    fmt::print(
        "| stage | load ms | frames | fps | 99% interval ms | longest frame ms | CPU ms a frame "
        "| most screens painted | most draw calls |\n|---|---|---|---|---|---|---|---|---|\n");
    for (const int level : levels) {
        const double asked = wallMilliseconds();
        driver.showUntilStage(level);
        // Taken after showUntilStage returns, so it includes the stage's first frame.
        const double loadTime = wallMilliseconds() - asked;
        const Figures figures = playStage(driver, whole);
        fmt::print("| {} | {:.0f} | {} | {:.1f} | {:.1f} | {:.1f} | {:.1f} | {:.1f} | {} |\n", level, loadTime,
                   figures.frameTimes.size(), figures.rate(), percentile(figures.intervals, 99),
                   percentile(figures.frameTimes, 100), figures.processorTimeAFrame(), figures.mostScreens,
                   figures.mostDrawCalls);
        // Each row is sent out at once, so it is kept even if a later stage fails or the run is
        // interrupted.
        std::fflush(stdout);
        driver.game().gotoTitleScreen();
        driver.showUntilTitle();
    }
}

/// Each stage loaded from the title screen several times over, as a player who starts it from the world menu: from
/// the click to the stage's first frame, with the loading screen shown at the game's pace. The title screen frees the
/// stage's pictures each time.
void measureLoads(Driver& driver, const std::vector<int>& levels) {
    fmt::print("| stage | median load ms | best | worst |\n|---|---|---|---|\n");
    for (const int level : levels) {
        std::vector<double> times;
        for (int load = 0; load < LOADS_A_STAGE; ++load) {
            const double asked = wallMilliseconds();
            driver.showUntilStage(level);
            times.push_back(wallMilliseconds() - asked);
            // The way back to the title screen is not timed, but it has to finish before the next
            // load is asked for.
            driver.game().gotoTitleScreen();
            driver.showUntilTitle();
        }
        std::ranges::sort(times);
        // After sorting, the median of seven loads is at index 3, with the best in front and the
        // worst at the back.
        fmt::print("| {} | {:.0f} | {:.0f} | {:.0f} |\n", level, times[times.size() / 2], times.front(), times.back());
        std::fflush(stdout);
    }
}

/// The title screen on its own, then each page of the menu over it, sliding in and standing.
void measureScreens(Driver& driver) {
    fmt::print(
        "| screen | frames | fps | 99% interval ms | longest frame ms | CPU ms a frame | most screens painted "
        "| most draw calls |\n|---|---|---|---|---|---|---|---|\n");
    Menu& menu = *driver.game().menu;
    const auto report = [](std::string_view screen, const Figures& figures) {
        fmt::print("| {} | {} | {:.1f} | {:.1f} | {:.1f} | {:.1f} | {:.1f} | {} |\n", screen, figures.frameTimes.size(),
                   figures.rate(), percentile(figures.intervals, 99), percentile(figures.frameTimes, 100),
                   figures.processorTimeAFrame(), figures.mostScreens, figures.mostDrawCalls);
        std::fflush(stdout);
    };
    // Nothing ends these samples early; their number of frames is the only limit.
    const auto always = [] { return true; };
    Figures title;
    showSample(driver, framesOf(driver, TITLE_SECONDS), always, title);
    report("title", title);
    menu.revealMenu(true);
    for (const char* page : MENU_PAGES) {
        // The page is asked for just before its sample, so the first frames measured include its
        // way in.
        menu.navigator().showScreen(page);
        Figures figures;
        showSample(driver, framesOf(driver, MENU_PAGE_SECONDS), always, figures);
        report(fmt::format("menu: {}", page), figures);
    }
    menu.revealMenu(false);
}

// Plays the campaign from stage 1 until the title screen returns, several times over in one
// process. Memory that is not given back shows as a rise from one pass to the next in the figures
// at the title.
void measureMemory(Driver& driver) {
    Main& game = driver.game();
    fmt::print(
        "| pass | last stage | peak MiB | back at the title MiB | of that, allocated MiB |\n|---|---|---|---|---|\n");
    for (int pass = 1; pass <= CAMPAIGN_PASSES; ++pass) {
        // Set again for each pass, so that all of them start with the same difficulty and the
        // secret level open.
        game.gameVars.gameStats.secretLevelEnabled = true;
        GameVars::setDifficulty(GameVars::LEVEL_NORMAL);
        driver.showUntilStage(1);
        int lastStage = 0;
        for (long frame = 0; !game.gameState()->isTitleScreen(); ++frame) {
            // Loading goes at its true pace, since that decides how many pictures wait in memory together.
            const bool loading = !game.assets->loaded;
            if (loading) driver.waitForFrame();
            // While loading, every frame is paced and shown. After that one frame in 360 is shown
            // at 60 frames a second, and the others run as fast as they can.
            loading || frame % framesOf(driver, SAMPLE_PERIOD_SECONDS) == 0 ? driver.show() : driver.skip();
            if (!game.isInStage()) continue;
            lastStage = game.gameVars.currentLevel;
            // This is also false when the time limit has passed, so a stage that the pilot cannot
            // finish does not hold up the pass.
            if (!driver.isPlayingStage()) game.gotoNextInterlude();
        }
        // Draws the title screen once more before memory is read, as the frame that reached it may
        // have been a skipped one.
        driver.show();
        fmt::print("| {} | {} | {:.1f} | {:.1f} | {:.1f} |\n", pass, lastStage, mebibytesOf("VmHWM"),
                   mebibytesOf("VmRSS"), allocatedMebibytes());
        std::fflush(stdout);
        // The next peak then covers its own pass only. The first one also covers the start of the
        // game.
        forgetPeakMemory();
    }
}

// Checks the mode before it opens a window, so a wrong word costs only the usage text. The modes
// that take no stages ignore the list.
int tour(std::string_view mode, bool highDetail, std::vector<int> levels) {
    if (mode != "title" && mode != "memory" && mode != "stages" && mode != "whole-stages" && mode != "loads" &&
        mode != "screens") {
        std::fputs(USAGE, stderr);
        return EXIT_FAILURE;
    }
    // With no stages named, all of them are taken, from 1 to the last.
    if (levels.empty()) {
        levels.resize(StagesData::LAST_STAGE);
        std::iota(levels.begin(), levels.end(), 1);
    }
    Driver driver(highDetail);
    driver.showUntilTitle();
    driver.game().gameVars.gameStats.secretLevelEnabled = true;
    if (mode == "title") {
        // Read straight after the title's first frame. At low detail it covers both starts of the
        // game.
        fmt::print("{:.0f}\n", millisecondsSinceLaunch());
    } else if (mode == "memory") {
        measureMemory(driver);
    } else if (mode == "screens") {
        measureScreens(driver);
    } else if (mode == "loads") {
        measureLoads(driver, levels);
    } else {
        measureStages(driver, levels, mode == "whole-stages");
    }
    return EXIT_SUCCESS;
}

}  // namespace
}  // namespace zumlet

// The words are an optional "low", then the mode, then stage numbers: "low stages 3 7" plays
// stages 3 and 7 at low detail. With no words the mode is empty, and tour prints its usage.
int main(int argc, char** argv) {
    try {
        std::vector<std::string_view> words(argv + 1, argv + argc);
        const bool lowDetail = !words.empty() && words.front() == "low";
        if (lowDetail) words.erase(words.begin());
        std::vector<int> levels;
        // Starts after the mode. A word that does not begin with a number makes stoi throw, which
        // ends the program below.
        for (std::size_t i = 1; i < words.size(); ++i) levels.push_back(std::stoi(std::string(words[i])));
        return zumlet::tour(words.empty() ? "" : words.front(), !lowDetail, levels);
    } catch (const std::exception& failure) {
        // A missing display and a closed window also arrive here, as exceptions from the driver.
        fmt::print(stderr, "tour: {}\n", failure.what());
        return EXIT_FAILURE;
    }
}
