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
    EXPECT_EQ(pad.getLatestMovement()._vX, 5 * GameVars::touchPadSensitivity);
    EXPECT_EQ(pad.getLatestMovement()._vX, 0);
    host.touchUp({605, 400});
    step(1);
    EXPECT_FALSE(pad.getLatestMovement().tap);
}

TEST_F(Devices, OfTwoFingersTheChosenSideSteers) {
    TouchPad& pad = *game()._touchPad;
    pad.setWidth(GameVars::SCREEN_X);
    pad.updateSensitivity(1);
    for (const bool left : {true, false}) {
        pad.moveWithLeft(left);
        host.touchDown({900, 400}, 0);
        host.touchDown({300, 400}, 1);
        step();
        host.touchMove({900, 407}, 0);
        host.touchMove({300, 403}, 1);
        step();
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
    const double grown = marker(SHOT).scaleX;
    EXPECT_GT(grown, 1.4);
    step(30);
    EXPECT_EQ(marker(SHOT).scaleX, grown) << "growing stops with the fading";
}

TEST_F(Devices, APadTakesTheStoredButtonsOnlyIfTheyAreTwoKnownOnes) {
    using enum PadButton;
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
    EXPECT_FALSE(game().menu->isVisible);
    ASSERT_TRUE(enterStage(3));
    press(key::ESCAPE);
    step(2);
    EXPECT_TRUE(game().menu->isVisible);
    game().revealMenu(false);

    host.plugPad();
    host.tapButton(PadButton::Start);
    step();
    EXPECT_FALSE(game().playing);
}

}  // namespace
}  // namespace zumlet
