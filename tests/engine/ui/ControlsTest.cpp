/*
 * Drives a page of controls with simulated touches, wheel turns and keys, and checks where lists,
 * values, focus and screens end up. Input goes into the test host and takes effect when the engine
 * steps, so each helper pairs its input with frames. The same kind of page serves as both screens
 * of a navigator, with one event leading forward and another back.
 */
#include <gmock/gmock.h>

#include "engine/scene/Engine.h"
#include "engine/testhost/TestHost.h"
#include "engine/ui/Navigator.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Stepper.h"

namespace zumlet::ui {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr CommandAction ACTIONS[] = {{"down", Command::Down}, {"right", Command::Right}};
// 20 rows of 100 are taller than the 720 of the screen, so the list has to scroll.
constexpr int ROWS = 20;
constexpr double ROW_HEIGHT = 100;

/// A slider and a stepper, and then plain rows; choosing one of those leads to the second page.
struct Page : Screen {
    Page(const Theme& theme, std::vector<int>& chosen)
        : Screen(theme, 1280, 720, "Page"),
          slider(theme, {0, 1, 0.1, 0.1}, 0.2, Slider::Reports::WhileDragging, [](double) {}),
          stepper(theme, 1, 3, 0) {
        list.style.height = ROW_HEIGHT;
        list.addRow("slider").setAccessory(slider);
        list.addRow("stepper").setAccessory(stepper);
        for (int index = 2; index < ROWS; ++index) {
            list.addRow("row").onChoose = [this, index, &chosen] {
                // The event goes first and the row is noted either way, so on the second page,
                // which has no road for next, a choice is still recorded.
                dispatchEvent("next");
                chosen.push_back(index);
            };
        }
    }

    void onBackButton() override { dispatchEvent("back"); }

    Slider slider;
    Stepper stepper;
};

class Controls : public testing::Test {
protected:
    Controls() {
        // Only these two are bound here; the tests use Enter and Escape without binding them.
        engine.input.keyboard.bind(key::DOWN, "down");
        engine.input.keyboard.bind(key::RIGHT, "right");
        const auto build = [this] { return std::make_unique<Page>(theme, chosen); };
        navigator.addScreen("first", build, {{"next", "second"}});
        navigator.addScreen("second", build, {{"back", "first"}});
        engine.stage.attach(navigator);
        navigator.showScreen("first");
    }

    // The cast holds because both screens are built as a Page. Not to be called after
    // clearScreen(), when there is no active screen to refer to.
    Page& page() const { return static_cast<Page&>(*navigator.activeScreen()); }
    static Point middleOf(const Node& node) { return node.localToStage(node.localBounds().centre()); }

    void step(int frames = 1) {
        for (int frame = 0; frame < frames; ++frame) engine.step();
    }

    void press(int code, int times = 1) {
        for (int time = 0; time < times; ++time) {
            host.tapKey(code);
            // A frame after each tap, so that several taps count as separate presses.
            step();
        }
    }

    // Moves in five equal parts, one a frame, then lets the finger lie still before lifting it.
    // With no rest it lifts while still at speed, which makes a fling; a long rest ends as a plain
    // drag. The 90 frames at the end let the movement run out.
    void swipe(Point from, Point by, int framesOfRest) {
        host.touchDown(from);
        for (int frame = 1; frame <= 5; ++frame) {
            step();
            host.touchMove(from + by * (frame / 5.0));
        }
        step(1 + framesOfRest);
        host.touchUp(from + by);
        step(90);
    }

    TestHost host;
    Engine engine{host};
    Theme theme{TextureAtlas({}, {})};
    // Declared before the navigator, so it outlives the pages that refer to it.
    std::vector<int> chosen;
    Navigator navigator{engine.input, ACTIONS, 1280, 0.4};
};

TEST_F(Controls, ADragScrollsAndChoosesNothingAndAFlingGoesFurther) {
    swipe(middleOf(page().list.row(5)), {0, -200}, 30);
    EXPECT_DOUBLE_EQ(page().list.scrollPosition(), 200);
    swipe(middleOf(page().list.row(7)), {0, -200}, 0);
    // The two drags alone come to 400; the rest is the fling.
    EXPECT_GT(page().list.scrollPosition(), 500);
    EXPECT_THAT(chosen, IsEmpty());

    swipe(middleOf(page().list.row(10)), {3, 5}, 0);
    EXPECT_THAT(chosen, ElementsAre(10)) << "a trembling finger still taps";
}

TEST_F(Controls, TheWheelScrollsByRowsAndStopsAtTheEnds) {
    const auto turn = [&](double notches) {
        host.turnWheel({640, 360}, notches);
        step(30);
        return page().list.scrollPosition();
    };
    EXPECT_DOUBLE_EQ(turn(-2), 2 * ROW_HEIGHT);
    // Nine notches back from 200 would reach -700, so the list stops at 0.
    EXPECT_DOUBLE_EQ(turn(9), 0);
    turn(-99);
    // At the end the last row sits at the bottom edge, its middle at 720 - 50 = 670.
    EXPECT_NEAR(middleOf(page().list.row(ROWS - 1)).y, 720 - ROW_HEIGHT / 2, 5);
}

TEST_F(Controls, ASliderKeepsItsFingerFromTheList) {
    // The finger also moves 100 upwards, enough to scroll the list if the slider did not hold on
    // to it.
    swipe(middleOf(page().slider), {-600, -100}, 0);
    EXPECT_EQ(page().slider.value(), 0);
    EXPECT_EQ(page().list.scrollPosition(), 0);
}

TEST_F(Controls, ValuesStayOnTheirStepsAndInTheirRange) {
    press(key::RIGHT);
    // Compared exactly: 0.2 + 0.1 in doubles is slightly more than 0.3, so the value has to be set
    // to its step and not just added up.
    EXPECT_EQ(page().slider.value(), 0.3);
    press(key::RIGHT, 20);
    EXPECT_EQ(page().slider.value(), 1);

    press(key::DOWN);
    EXPECT_EQ(page().stepper.value(), 1);
    press(key::RIGHT, 5);
    EXPECT_EQ(page().stepper.value(), 3);
}

TEST_F(Controls, AHeldDirectionRepeatsAndTheListFollowsTheFocus) {
    host.pressKey(key::DOWN);
    // Too short for the first repeat, so only the press itself has moved the focus.
    step(10);
    EXPECT_EQ(page().focusedRow(), 1);
    // The repeats cross the 18 rows that remain, and the focus then stays on the last.
    step(300);
    EXPECT_EQ(page().focusedRow(), ROWS - 1);
    EXPECT_LT(middleOf(page().list.row(ROWS - 1)).y, 720);
}

/// The press, then a repeat every tenth of a second from 0.4 s on, whatever the rate: over four seconds, 36 repeats.
TEST(CommandReader, AHeldDirectionRepeatsTenTimesASecondAtEveryRate) {
    for (const int fps : {60, 30, 24}) {
        TestHost host;
        Engine engine{host};
        engine.runtime.setFrameRate(fps);
        engine.input.keyboard.bind(key::DOWN, "down");
        CommandReader reader(engine.input, ACTIONS);
        host.pressKey(key::DOWN);
        int commands = 0;
        // Repeats fall at 0.4, 0.5 and so on up to 3.9 s, which makes 36. At 24 frames a second a
        // tenth is 2.4 frames, so a reader that waited 3 whole frames each time would fall behind.
        for (int frame = 0; frame < 4 * fps; ++frame) {
            engine.step();
            if (reader.read(1.0 / fps)) ++commands;
        }
        EXPECT_EQ(commands, 1 + 36) << "at " << fps << " frames a second";
    }
}

TEST_F(Controls, ScreensSlideInAndBackAndTheFocusReturnsToWhereItWas) {
    press(key::DOWN, 4);
    press(key::ENTER);
    EXPECT_EQ(navigator.activeScreenID(), "second");
    // One frame in, the new page is still to the right of its place, and the old one remains a
    // child until the slide ends.
    EXPECT_GT(page().x, 0);
    EXPECT_EQ(navigator.childCount(), 2u);
    step(30);
    EXPECT_EQ(page().x, 0);
    EXPECT_EQ(navigator.childCount(), 1u);

    press(key::ESCAPE);
    // Going back, the page comes in from the left instead.
    EXPECT_LT(page().x, 0);
    EXPECT_EQ(page().focusedRow(), 4);
    press(key::ESCAPE);
    EXPECT_EQ(navigator.activeScreenID(), "first") << "an event without a road changes nothing";

    // Called two frames after the slide back began, so it has to clear away a page that may still
    // be leaving. The Enter that follows finds no row to choose.
    navigator.clearScreen();
    EXPECT_EQ(navigator.childCount(), 0u);
    press(key::ENTER);
    EXPECT_THAT(chosen, ElementsAre(4));
}

}  // namespace
}  // namespace zumlet::ui
