/*
 * Feeds touches, pad buttons and keys to the host and checks what the game makes of them. Input
 * takes effect in the next step(), so the tests step between giving it and reading it. Reading the
 * touch pad also uses up the movement and the tap, which is why a second read finds nothing. The
 * touch marks are checked separately, on devices that report a touch screen.
 */
#include <gtest/gtest.h>

#include "game/core/BareGame.h"
#include "game/core/Controllers.h"
#include "game/core/Menu.h"
#include "game/core/TouchPad.h"
#include "game/data/GameVars.h"

namespace zumlet {
namespace {

struct Devices : testing::Test, BareGame {
    Devices() { boot(); }
};

TEST_F(Devices, ReadingTheTouchPadUsesUpMovementAndTaps) {
    TouchPad& pad = *game()._touchPad;
    pad.setWidth(GameVars::SCREEN_X);
    host.tap({600, 400});
    step(1);
    EXPECT_TRUE(pad.getLatestMovement().tap);
    EXPECT_FALSE(pad.getLatestMovement().tap);

    host.touchDown({600, 400});
    step(1);
    host.touchMove({605, 400});
    step(1);
    // The finger went from 600 to 605, so the movement is 5 pixels times the sensitivity.
    EXPECT_EQ(pad.getLatestMovement()._vX, 5 * GameVars::touchPadSensitivity);
    EXPECT_EQ(pad.getLatestMovement()._vX, 0);
    host.touchUp({605, 400});
    step(1);
    // A finger that has moved before it lifts does not count as a tap.
    EXPECT_FALSE(pad.getLatestMovement().tap);
}

TEST_F(Devices, OfTwoFingersTheChosenSideSteers) {
    TouchPad& pad = *game()._touchPad;
    pad.setWidth(GameVars::SCREEN_X);
    // With a sensitivity of 1 the movement read is the plain number of pixels, 3 or 7.
    pad.updateSensitivity(1);
    for (const bool left : {true, false}) {
        pad.moveWithLeft(left);
        // The first finger down is the one on the right, so the side has to be told by position
        // and not by the order of touching.
        host.touchDown({900, 400}, 0);
        host.touchDown({300, 400}, 1);
        step();
        host.touchMove({900, 407}, 0);
        host.touchMove({300, 403}, 1);
        step();
        // One read is kept for all the checks, because another would find the movement already
        // used up.
        const TouchData felt = pad.getLatestMovement();
        EXPECT_EQ(felt._vY, left ? 3 : 7);
        EXPECT_TRUE(felt.touching && felt.dualTouching);

        host.touchUp({900, 407}, 0);
        host.touchUp({300, 403}, 1);
        step();
        EXPECT_FALSE(pad.getLatestMovement().touching || pad.getLatestMovement().dualTouching);
    }
}

struct TouchHelpers : testing::Test, BareGame {
    // The touch screen has to be reported before boot(), so it is passed in with the host's
    // options.
    TouchHelpers() : BareGame({.capabilities = {.touchScreen = true}}) { boot(); }

    const Node& marker(std::size_t index) const { return game().GUI->touchPadHelperHolder.childAt(index); }
};

TEST_F(TouchHelpers, WithAutoShootTheShotMarkFollowsOnlyAMovingFingerAndTheMarksFadeAway) {
    constexpr std::size_t MOVE = 0, SHOT = 1;
    TouchPad& pad = *game()._touchPad;
    pad.setWidth(GameVars::SCREEN_X);
    pad.setAutoShoot(true);
    pad.showHelper(true);
    const double unused = marker(SHOT).x;

    host.touchDown({600, 400});
    step();
    EXPECT_EQ(marker(MOVE).x, unused);
    EXPECT_EQ(marker(SHOT).x, unused) << "a finger at rest fires no mark";

    host.touchMove({610, 400});
    step();
    EXPECT_EQ(marker(MOVE).x, 610);
    EXPECT_EQ(marker(SHOT).x, 610);
    EXPECT_GT(marker(SHOT).alpha, 0.5);

    step(30);
    EXPECT_EQ(marker(MOVE).alpha, 0);
    EXPECT_EQ(marker(SHOT).alpha, 0);
    // The growth is measured once the mark has gone, then again 30 frames later to show that it
    // has stopped.
    const double grown = marker(SHOT).scaleX;
    EXPECT_GT(grown, 1.4);
    step(30);
    EXPECT_EQ(marker(SHOT).scaleX, grown) << "growing stops with the fading";
}

/// A sixth of a second at every rate, as in ten frames at 60 a second: gone on the frame that ends it, not before, and
/// the shot mark grown by half.
TEST(TouchMarks, FadeInTheSameTimeAtEveryRate) {
    constexpr std::size_t MOVE = 0, SHOT = 1;
    const std::tuple<const char*, bool, int> devices[] = {{"x86", true, 60}, {"ARM", true, 30}, {"ARM", false, 24}};
    for (const auto& [processor, highDetail, fps] : devices) {
        BareGame run({.capabilities = {.cpuArchitecture = processor, .touchScreen = true}});
        run.boot();
        GameVars::allowHD = highDetail;
        run.game().saveConfig();
        // The detail setting goes through the saved configuration: the first boot allows it to be
        // stored, and the second starts with it and settles the frame rate.
        run.boot();
        ASSERT_EQ(run.game().runtime.frameRate(), fps);
        // The return type is spelled out because the lambda would otherwise return a copy of the
        // node.
        const auto mark = [&](std::size_t index) -> const Node& {
            return run.game().GUI->touchPadHelperHolder.childAt(index);
        };
        TouchPad& pad = *run.game()._touchPad;
        pad.setWidth(GameVars::SCREEN_X);
        pad.setAutoShoot(true);
        pad.showHelper(true);
        run.host.touchDown({600, 400});
        run.step();
        run.host.touchMove({610, 400});
        // A sixth of a second is 10, 5 or 4 frames here. The mark must still show after 9, 4 or 3
        // of them and be gone one frame later.
        const int frames = fps / 6;
        run.step(frames - 1);
        EXPECT_GT(mark(MOVE).alpha, 0.01) << "at " << fps << " frames a second";
        run.step();
        EXPECT_EQ(mark(MOVE).alpha, 0) << "at " << fps << " frames a second";
        EXPECT_EQ(mark(SHOT).alpha, 0) << "at " << fps << " frames a second";
        run.step(fps);
        EXPECT_DOUBLE_EQ(mark(SHOT).scaleX, 1.5) << "at " << fps << " frames a second";
    }
}

TEST_F(Devices, APadTakesTheStoredButtonsOnlyIfTheyAreTwoKnownOnes) {
    using enum PadButton;
    // The text names the shot button and then the bomb button. A repeated button, an unknown one
    // or a missing second one makes the whole choice fall back to Bottom and Right, even where the
    // first name is good.
    const std::tuple<const char*, PadButton, PadButton> cases[] = {{"L2~R2", L2, R2},
                                                                   {"", Bottom, Right},
                                                                   {"L1~L1", Bottom, Right},
                                                                   {"L1~?", Bottom, Right},
                                                                   {"L1", Bottom, Right}};
    host.plugPad();
    step();
    for (const auto& [choice, shoot, bomb] : cases) {
        GameVars::customButtonsString = choice;
        game()._controllers->updateShotAndBombButtons();
        // Trying all six buttons shows that the chosen two work and that the other four do
        // nothing.
        for (const PadButton button : {Bottom, Right, L1, L2, R1, R2}) {
            host.tapButton(button);
            step();
            EXPECT_EQ(game().hasPressedFire(), button == shoot) << choice;
            EXPECT_EQ(game().justPressedBomb(), button == bomb) << choice;
        }
    }
}

TEST_F(Devices, EscapeAndStartPressThePauseButtonWhereItShows) {
    press(key::ESCAPE);
    // The title screen has no pause button, so Escape opens no menu there.
    EXPECT_FALSE(game().menu->isVisible);
    ASSERT_TRUE(enterStage(3));
    press(key::ESCAPE);
    step(2);
    EXPECT_TRUE(game().menu->isVisible);
    // The menu is closed again so that Start is tested on a running game.
    game().revealMenu(false);

    host.plugPad();
    host.tapButton(PadButton::Start);
    step();
    EXPECT_FALSE(game().playing);
}

}  // namespace
}  // namespace zumlet
