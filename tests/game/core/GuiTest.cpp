/*
 * Boots a game for each test, drives it with messages, energy, lives, presses and taps, lets time
 * pass with `wait` and `step`, and then reads the overlay's state back. The overlay and the game
 * are checked together, because several effects cross over: a full bar shows up in the stage's
 * bombs, and closing a picture shows up in `playing`.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "game/core/Assets.h"
#include "game/core/BareGame.h"
#include "game/data/Language.h"

namespace zumlet {
namespace {

struct Hud : testing::Test, BareGame {
    // Initialising this reference boots the game before a test body runs; `BareGame` has to be a
    // base, since bases are constructed before members.
    Gui& gui = *boot().GUI;
};

TEST_F(Hud, ANewMessageTakesOverUnlessItIsEmptyOrTheErasedWarningShows) {
    gui.showMessage("first", 30);
    wait(1);
    // Duration 0 sets no end: the text is still there after `wait(10)`, and neither the empty
    // message nor the 30 given to "first" removes it.
    gui.showMessage("second", 0);
    gui.showMessage("");
    wait(10);
    EXPECT_EQ(gui.message(), "second");

    const std::string& warning = game()._languageTexts->RESUME_GAME_ERASE;
    gui.showMessage(warning);
    gui.showMessage("dropped");
    EXPECT_EQ(gui.message(), warning);
    game().revealMenu(true);
    wait(5);
    EXPECT_EQ(gui.message(), "");
}

TEST_F(Hud, TheTitleFooterNamesTheStoreOnlyWhereThereIsOne) {
    gui.updateVer();
    EXPECT_THAT(gui.versionText(), testing::Not(testing::HasSubstr("[]")));
    EXPECT_THAT(gui.versionText(), testing::EndsWith(std::string(GameVars::versionSimple) + "  [NORMAL]"));
    GameVars::MARKET_ID = "GPLAY";
    gui.updateVer();
    EXPECT_THAT(gui.versionText(), testing::EndsWith(std::string(GameVars::versionSimple) + "  [GPLAY]  [NORMAL]"));
}

TEST_F(Hud, AFullEnergyBarIsHandedToTheStageOnce) {
    ASSERT_TRUE(enterStage(4));
    gui.canUpdateEnergyBar = true;
    game().resetEnergy();
    game().addEnergy(0.5);
    EXPECT_NEAR(gui.energyBar.width(), gui.maxEnergyBarWidth / 2.0, 1e-6);
    game().addEnergy(0.5);
    // 0.5 + 0.5 fills the bar and earns the bomb; this third half must not earn a second one.
    game().addEnergy(0.5);
    EXPECT_EQ(state<Stage>()->bombs, 1);
}

TEST_F(Hud, TheEntryFlightStartsAtTheLastLifeShown) {
    gui.setLives(20);
    const Node* const last = gui.latestLifeVisible;
    gui.setLives(1);
    const Node* const first = gui.latestLifeVisible;
    gui.setLives(0);
    EXPECT_EQ(gui.latestLifeVisible, first);
    EXPECT_FALSE(first->visible);
    // The icon for 20 lives stands 320 to the right of the icon for one life, far less than 20
    // icons at 40 each would need, so the row has a limit.
    EXPECT_NEAR(last->x - first->x, 8 * 40, 1e-6);
}

TEST_F(Hud, APictureOutlivesWhatThePreviousOneLeftPending) {
    game().showInstructionsVertical();
    wait(2.5);
    press('Z');
    // Shown straight after the key press, so whatever the first picture still had scheduled falls
    // due while the second is up and must not take it down.
    game().showInstructionsVertical();
    wait(2.5);
    EXPECT_GT(gui._fsHolder.childCount(), 0U);
    tap(Point{640, 360});
    EXPECT_FALSE(game().playing);
    wait(0.6);
    tap(Point{640, 360});
    EXPECT_TRUE(game().playing);
    wait(1);
    EXPECT_FALSE(game().assets->assetsManager.getTexture(Assets::IMAGE_HOW_TO_PLAY));
}

TEST_F(Hud, InstructionsWithoutTheirPictureStillCloseByTouch) {
    host.hideAsset("assets/images/how_to_move.jpg");
    game().showInstructionsMove();
    step(5);
    tap(Point{640, 360});
    EXPECT_TRUE(game().playing);
}

}  // namespace
}  // namespace zumlet
