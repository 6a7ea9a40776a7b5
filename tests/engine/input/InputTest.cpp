/*
 * Feeds key, pad and focus events to a test host, plays frames with runtime.step and then asks
 * Input what is pressed or held. The fixture ties the pieces together: the start of a frame calls
 * beginFrame, and a pad that is added gets its bindings at once. Events sent between two steps are
 * thus judged by the frame that follows. The last tests put a ButtonRebinder on the same pads.
 */
#include "engine/input/Input.h"

#include <gtest/gtest.h>

#include "engine/input/ButtonRebinder.h"
#include "engine/runtime/Runtime.h"
#include "engine/testhost/TestHost.h"

namespace zumlet {
namespace {

// The order of the members matters: the runtime is built on the host and the input on the runtime,
// while the two connections come last and so are destroyed first, before what their listeners use.
class InputTest : public testing::Test {
protected:
    InputTest() {
        input.keyboard.bind('Z', "shoot");
        input.keyboard.bind('K', "shoot");
    }

    void step(int count = 1) {
        for (int i = 0; i < count; ++i) runtime.step();
    }

    // Pads are kept by pointer and stay in the list after unplugging, which lets a test look at
    // the bindings of a pad that is gone.
    void adopt(GamePad& pad) {
        pads.push_back(&pad);
        pad.bindButton(PadButton::Bottom, "shoot");
        pad.bindButton(PadButton::Right, "bomb");
        pad.bindStick(PadStick::Left, "up", "right", "down", "left");
    }

    TestHost host;
    Runtime runtime{host};
    Input input{runtime};
    std::vector<GamePad*> pads;
    Connection frames = runtime.frameStart.connect([this](double) { input.beginFrame(); });
    Connection plugging = input.gamePads.onPadAdded([this](GamePad& pad) { adopt(pad); });
};

TEST_F(InputTest, AnActionStartsOnceAndIsHeldUntilItsLastKeyIsUp) {
    host.pressKey('Z');
    host.pressKey('K');
    step();
    EXPECT_TRUE(input.justPressed("shoot"));
    host.pressKey('K');  // The keyboard's own repeat.
    // K is still down, so letting go of Z must not end the action, and the repeat of K must not
    // start it anew.
    host.releaseKey('Z');
    step();
    EXPECT_FALSE(input.justPressed("shoot"));
    EXPECT_TRUE(input.isHeld("shoot"));
    host.releaseKey('K');
    step();
    EXPECT_FALSE(input.isHeld("shoot"));
}

TEST_F(InputTest, APressShorterThanAFrameCountsForOneFrameOnItsChannel) {
    input.keyboard.bind(key::SPACE, "skip", 1);
    host.tapKey(key::SPACE);
    step();
    EXPECT_TRUE(input.justPressed("skip", 1));
    EXPECT_FALSE(input.justPressed("skip", 0));
    // The key is already up again, yet the action counts as held for this one frame, so a reader
    // that asks once a frame does not miss the tap.
    EXPECT_TRUE(input.isHeld("skip"));
    EXPECT_TRUE(input.keyboard.justPressed(key::SPACE));
    step();
    EXPECT_FALSE(input.isHeld("skip"));
}

TEST_F(InputTest, AConsumedPressIsGoneForEveryReaderButStaysHeld) {
    host.plugPad();
    host.pressKey('Z');
    host.pressButton(PadButton::Start);
    step();
    // Asserted first, since the false answers below would prove nothing had the press not arrived.
    // No action is bound to Start, so it is read from the pads directly.
    ASSERT_TRUE(input.gamePads.justPressed(PadButton::Start));
    input.consumePresses();
    EXPECT_FALSE(input.justPressed("shoot"));
    EXPECT_FALSE(input.keyboard.justPressed('Z'));
    EXPECT_FALSE(input.gamePads.justPressed(PadButton::Start));
    EXPECT_TRUE(input.isHeld("shoot"));
}

TEST_F(InputTest, APressWhilePausedDoesNotFireAfterwards) {
    host.plugPad();
    runtime.pause();
    host.tapKey('Z');
    host.tapButton(PadButton::Bottom);
    step();
    runtime.resume();
    step();
    EXPECT_FALSE(input.justPressed("shoot"));
}

TEST_F(InputTest, NorDoesOneFromTheFrameInWhichSomethingCoveredTheGame) {
    std::optional<Runtime::Suspension> cover;
    host.tapKey('Z');
    // The suspension is made by the callback of background work, so that it can begin within a
    // step, after the tap, and not between two steps.
    host.runInBackground([] {}, [&cover] { cover.emplace(); });
    step(2);
    cover.reset();
    step();
    EXPECT_FALSE(input.justPressed("shoot"));
}

TEST_F(InputTest, LosingFocusReleasesEverythingAndLateReleasesDoNoHarm) {
    host.plugPad();
    host.pressKey('Z');
    host.pressButton(PadButton::Bottom);
    host.tiltStick(PadStick::Left, {-1, 0});
    step();
    host.loseFocus();
    step();
    EXPECT_FALSE(input.isHeld("shoot"));
    EXPECT_FALSE(input.isHeld("left"));

    host.gainFocus();
    host.releaseKey('Z');
    host.releaseButton(PadButton::Bottom);
    // Z and Bottom were already let go by the loss of focus. If their late releases were counted
    // again, the count could fall below zero and swallow this press.
    host.pressKey('K');
    step(2);
    EXPECT_TRUE(input.isHeld("shoot"));
}

TEST_F(InputTest, UnpluggingReleasesOnlyWhatThatPadHeld) {
    host.plugPad(0);
    host.plugPad(1);
    host.pressButton(PadButton::Bottom, 0);
    host.pressButton(PadButton::Right, 1);
    host.unplugPad(0);
    step(2);
    EXPECT_FALSE(input.isHeld("shoot"));
    EXPECT_TRUE(input.isHeld("bomb"));

    int reported = 0;
    const Connection late = input.gamePads.onPadAdded([&](GamePad&) { ++reported; });
    // A listener that connects late is told at once of the pads that are plugged in: pad 1, but
    // not pad 0.
    EXPECT_EQ(reported, 1);
}

TEST_F(InputTest, AStickHasADeadZoneAndDoesNotChatterAtItsEdge) {
    host.plugPad();
    // The tilt -0.35 comes twice with different answers: not enough to start the action on the way
    // out, but enough to keep it on the way back. One single threshold would fail one of the two.
    const std::pair<double, bool> sweep[] = {{-0.2, false}, {-0.35, false}, {-0.5, true}, {-0.35, true}, {-0.2, false}};
    for (const auto& [tilt, held] : sweep) {
        host.tiltStick(PadStick::Left, {0, tilt});
        step();
        EXPECT_EQ(input.isHeld("up"), held) << tilt;
    }
}

TEST_F(InputTest, TheRebinderMovesAnActionOnEveryPadAndSwapsWithItsPartner) {
    host.plugPad(0);
    host.unplugPad(0);
    host.plugPad(1);
    host.pressButton(PadButton::Bottom, 1);
    step();
    ButtonRebinder rebinder(input.gamePads);
    std::vector<bool> reports;
    rebinder.start("shoot", "bomb", 10, [&](bool bound) { reports.push_back(bound); });
    // Start is passed over and Right is taken. Right belonged to "bomb", so that action gets
    // Bottom in exchange, on the unplugged pad as well.
    host.tapButton(PadButton::Start, 1);
    host.tapButton(PadButton::Right, 1);
    step();
    EXPECT_FALSE(input.isHeld("shoot"));
    for (const GamePad* pad : pads) {
        EXPECT_EQ(pad->buttonFor("shoot"), PadButton::Right);
        EXPECT_EQ(pad->buttonFor("bomb"), PadButton::Bottom);
    }
    // 700 frames outlast the 10 seconds, so a time limit still running after the success would add
    // a false to the reports.
    step(700);
    EXPECT_EQ(reports, std::vector{true});
}

TEST_F(InputTest, TheRebinderGivesUpAfterItsTime) {
    host.plugPad();
    ButtonRebinder rebinder(input.gamePads);
    std::vector<bool> reports;
    rebinder.start("shoot", "bomb", 10, [&](bool bound) { reports.push_back(bound); });
    // 10 seconds are 600 frames at 60 a second: after 599 nothing is reported, and the next frame
    // ends the wait. The tap that follows comes too late to bind anything.
    step(599);
    EXPECT_TRUE(reports.empty());
    step();
    host.tapButton(PadButton::L1);
    step();
    EXPECT_EQ(reports, std::vector{false});
    EXPECT_EQ(pads[0]->buttonFor("shoot"), PadButton::Bottom);
}

}  // namespace
}  // namespace zumlet
