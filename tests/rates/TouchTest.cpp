#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "engine/ui/Slider.h"
#include "game/actors/PlayerShotEnergy.h"
#include "game/actors/PlayerVertical.h"
#include "game/core/Gui.h"
#include "game/core/Menu.h"
#include "game/stage/InGame.h"
#include "harness/GameHarness.h"
#include "rates/Settings.h"

namespace zumlet {
namespace {

/// What a player on a touch screen meets, in shares of the screen and in seconds.
enum TouchFigure { SWIPE, FLICK, MARKER_FADE, SHOT_MARKER_GROWTH, MENU_REPEATS, TOUCH_FIGURE_COUNT };

constexpr FigureRule TOUCH_RULES[TOUCH_FIGURE_COUNT] = {
    {"an eighth of the screen's swipe, screen widths the bee moves", 0.01},
    // The swipes are tried a hundredth faster each time.
    {"the slowest upward swipe that launches the bomb, screen widths a second", 0.015},
    {"the finger marks' fade, seconds", 0.01},
    {"the shot mark's growth while it fades, times", 0.01},
    {"a held direction's repeats on a menu, a second", 0.02},
};

using TouchFigures = std::array<double, TOUCH_FIGURE_COUNT>;

/// A computer runs at 60 frames a second at high detail and at 30 at low; a phone at 30 and 24.
struct Device {
    bool phone;
    bool highDetail;

    std::string name() const {
        return fmt::format("{}, {} detail", phone ? "phone" : "computer", highDetail ? "high" : "low");
    }
};

std::vector<Device> devicesAt(int fps) {
    if (fps == GameVars::ORIGINAL_FPS) return {{false, true}};
    if (fps == GameVars::MID_FPS) return {{true, true}, {false, false}};
    return {{true, false}};
}

constexpr int SIDE_STAGE = 3, VERTICAL_STAGE = 2;
constexpr int SHOOT = 'Z';
constexpr double SENSITIVITY = 2;        ///< What the player chose, at high detail.
constexpr double SWIPE_SHARE = 1.0 / 8;  ///< Of the screen's width.
constexpr double SWIPE_SECONDS = 0.25;
constexpr double FLICK_SECONDS = 0.2;
constexpr double FINGER_SAMPLES = 120;  ///< A second, as a touch screen reports them: a whole number in a frame.
constexpr double HOLD_SECONDS = 3;

/// A player who chose the sensitivity at high detail and, for low detail, then turned it off in the menu and started
/// the game again.
class TouchRun : public GameHarness {
public:
    TouchRun(const Setting& setting, const Device& device)
        : GameHarness({.capabilities = {.cpuArchitecture = device.phone ? "ARM" : "x86",
                                        .screen = setting.screen,
                                        .touchScreen = true}}),
          _fps(setting.fps) {
        host.putAsset(fmt::format("assets/data/level{}.json", SIDE_STAGE), "[]");
        boot();
        GameVars::allowHD = true;
        GameVars::touchPadSensitivity = SENSITIVITY;
        game().saveConfig();
        boot();
        if (!device.highDetail) turnDetailDown();
        EXPECT_EQ(game().runtime.frameRate(), _fps);
    }

    TouchFigures measure() {
        TouchFigures figures{};
        figures[MENU_REPEATS] = menuRepeats();
        enter(SIDE_STAGE);
        swipe(figures);
        enter(VERTICAL_STAGE);
        figures[FLICK] = flick();
        return figures;
    }

private:
    InGame& stage() { return *state<InGame>(); }
    int frames(double seconds) const { return roundHalfUp(seconds * _fps); }
    const Node& mark(std::size_t index) const { return game().GUI->touchPadHelperHolder.childAt(index); }

    void turnDetailDown() {
        game().revealMenu(true);
        step();
        game().menu->navigator().showScreen("Graphics");
        wait(0.5);
        tap(*game().menu->navigator().activeScreen()->list.row(0).accessory());
        press(key::ESCAPE);
        EXPECT_FALSE(GameVars::allowHD);
        boot();
    }

    /// The controls screen's sensitivity slider, moved by a held key: the frames on which it moves.
    double menuRepeats() {
        game().revealMenu(true);
        step();
        ui::Navigator& menu = game().menu->navigator();
        menu.showScreen("controllers");
        wait(0.5);
        ui::Screen& screen = *menu.activeScreen();
        int row = 0;
        while (!screen.list.row(row).label.text().starts_with("Movement")) ++row;
        screen.focusRow(row);
        const auto& slider = static_cast<const ui::Slider&>(*screen.list.row(row).accessory());
        std::vector<int> moves;
        double before = slider.value();
        host.pressKey(key::RIGHT);
        for (int frame = 0; frame < frames(HOLD_SECONDS); ++frame) {
            step();
            if (slider.value() != before) moves.push_back(frame);
            before = slider.value();
        }
        host.releaseKey(key::RIGHT);
        game().revealMenu(false);
        step();
        // The first move is the press, the second the first repeat.
        EXPECT_GE(moves.size(), 10U);
        return static_cast<double>(moves.size() - 2) * _fps / (moves.back() - moves[1]);
    }

    void enter(int level) {
        GameVars::invinciblePlayer = true;
        ASSERT_TRUE(enterStage(level));
        for (int frame = 0; !(game().playing && stage().player->isReady()); ++frame) {
            ASSERT_LT(frame, frames(30));
            frame % 20 == 0 ? host.pressKey(SHOOT) : host.releaseKey(SHOOT);
            step();
        }
        host.releaseKey(SHOOT);
        step();
    }

    /// From a point of the display stage to a pixel of the screen.
    Point pixel(Point stagePoint) {
        DisplayStage& display = game().stage;
        display.setWindowSize(host.drawableSize());
        const Rect shown = display.viewport();
        return Point{shown.x, shown.y} + stagePoint * (shown.width / display.stageWidth());
    }

    /// A finger put down, moved steadily by `by` over some seconds as the screen reports it, and left resting. Returns
    /// the frame of its last movement.
    int moveFinger(Point from, Point by, double seconds) {
        host.touchDown(pixel(from));
        step();
        const int samples = roundHalfUp(seconds * FINGER_SAMPLES);
        int sample = 0, frame = 0;
        while (sample < samples) {
            ++frame;
            for (; sample < samples && (sample + 1) / FINGER_SAMPLES <= frame / static_cast<double>(_fps) + 1e-9;) {
                ++sample;
                host.touchMove(pixel(from + by * (sample / static_cast<double>(samples))));
            }
            step();
        }
        return frame;
    }

    /// How far the bee goes for a swipe, and how the marks fade after its finger stops.
    void swipe(TouchFigures& figures) {
        Player& bee = *stage().player;
        const double start = bee.x;
        const int lastMove = moveFinger({GameVars::SCREEN_X * 0.5, GameVars::SCREEN_Y * 0.5},
                                        {GameVars::SCREEN_X * SWIPE_SHARE, 0}, SWIPE_SECONDS);
        figures[SWIPE] = (bee.x - start) / GameVars::SCREEN_X;

        // Counted from the frame of the last movement, as the first, to the first on which both marks are gone.
        int frame = lastMove;
        for (; (mark(0).alpha > 0 || mark(1).alpha > 0) && frame < lastMove + frames(2); ++frame) step();
        figures[MARKER_FADE] = static_cast<double>(frame - lastMove + 1) / _fps;
        figures[SHOT_MARKER_GROWTH] = mark(1).scaleX;
        host.touchUp(pixel({GameVars::SCREEN_X * 0.5, GameVars::SCREEN_Y * 0.5}));
        step();
    }

    /// Upward swipes, each a hundredth faster than the last, until one launches the bomb.
    double flick() {
        auto& bee = dynamic_cast<PlayerVertical&>(*stage().player);
        const Point rest = bee.getInitialHeroPos();
        stage().playerEnergyGetReady();  // As a full bar does: the bomb, and the bees that go with it.
        step();
        EXPECT_NE(bee.energyShot, nullptr);
        if (!bee.energyShot) return 0;
        bee.hasAllEnergyReady();
        const Point finger{GameVars::SCREEN_X * 0.5, GameVars::SCREEN_Y_KEEP_RATIO * 0.8};
        for (double speed = 0.1; speed < 1.5; speed *= 1.01) {
            moveFinger(finger, {0, -speed * FLICK_SECONDS * GameVars::SCREEN_X}, FLICK_SECONDS);
            host.touchUp(pixel(finger));
            step();
            // A bomb that waits is carried on the bee, wherever it is put.
            bee.setPosition(rest.x, rest.y);
            step();
            const PlayerShotEnergy& bomb = *bee.energyShot;
            if (std::abs(bomb.y - (bee.y - bee.sensorHeight / 2)) > 1) return speed;
        }
        ADD_FAILURE() << "no swipe launched the bomb";
        return 0;
    }

    const int _fps;
};

TEST(Touch, SwipesMarksAndMenusKeepTheirSizesAndTimesAtEveryFrameRateAndScreenSize) {
    std::vector<std::string> names;
    std::vector<TouchFigures> table;
    for (const Setting& setting : SETTINGS) {
        for (const Device& device : devicesAt(setting.fps)) {
            names.push_back(fmt::format("{}, {}", setting.name(), device.name()));
            table.push_back(TouchRun(setting, device).measure());
        }
    }

    for (int figure = 0; figure < TOUCH_FIGURE_COUNT; ++figure)
        std::printf("%d: %s\n", figure, TOUCH_RULES[figure].name);
    std::printf("%-44s", "");
    for (int figure = 0; figure < TOUCH_FIGURE_COUNT; ++figure) std::printf("%10d", figure);
    std::printf("\n");
    for (std::size_t run = 0; run < table.size(); ++run) {
        std::printf("%-44s", names[run].c_str());
        for (const double value : table[run]) std::printf("%10.4f", value);
        std::printf("\n");
    }

    const TouchFigures& reference = table.front();
    for (std::size_t run = 1; run < table.size(); ++run) {
        for (int figure = 0; figure < TOUCH_FIGURE_COUNT; ++figure) {
            EXPECT_NEAR(table[run][figure], reference[figure],
                        TOUCH_RULES[figure].tolerance * std::abs(reference[figure]))
                << TOUCH_RULES[figure].name << ", at " << names[run];
        }
    }
}

}  // namespace
}  // namespace zumlet
