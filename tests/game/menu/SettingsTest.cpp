/*
 * Changes audio, graphics, control and cheat settings through the menu and checks both the values
 * in GameVars and what comes back after a restart. Some tests drag or tap by hand through the host
 * to look at a moment in the middle of an action. The Rebinding tests start with the button
 * questions already open and answer them with pad presses, so there the order of the answers
 * decides which action gets which button.
 */
#include "engine/ui/ToggleSwitch.h"
#include "game/actors/Player.h"
#include "game/core/Controllers.h"
#include "game/core/TouchPad.h"
#include "game/menu/MenuGame.h"
#include "game/stage/InGame.h"
#include "game/variants/GameFactories.h"

namespace zumlet {
namespace {

using testing::ElementsAre;
using ui::Command;
using Side = ui::Header::Side;

TEST(AudioSettings, MusicFollowsTheThumbAndEffectsWaitForItsRelease) {
    MenuGame run(Device::Touch);
    run.open();
    run.choose("AUDIO");
    const auto dragToTheEnd = [&](int row) {
        const ui::Control& slider = *run.screen().list.row(row).accessory();
        run.host.touchDown(slider.localToStage(slider.localBounds().centre()));
        run.step();
        // The finger ends far to the right, off the slider's row, and stays down, so the checks
        // that follow see the state in the middle of a drag.
        run.host.touchMove({1279, 700});
        run.step();
    };
    dragToTheEnd(0);
    // Still the value from before the drag; the release below is what applies 0.35 and plays one
    // sample sound.
    EXPECT_EQ(GameVars::volumenFX, 0.11);
    run.host.touchUp({1279, 700});
    run.settle();
    EXPECT_EQ(GameVars::volumenFX, 0.35);
    EXPECT_EQ(run.host.sounds.count("pickEnergy"), 1);

    dragToTheEnd(1);
    // No release has happened here, so the music must have changed during the drag.
    EXPECT_EQ(GameVars::volumenMusic, 0.7);
}

TEST(GraphicsSettings, OnlyARealChangeAsksForARestartAndThenGoesOnAsking) {
    MenuGame run;
    const double sensitivity = GameVars::touchPadSensitivity;
    run.open();
    run.choose("GRAPHIC");
    run.choose("High Detail");
    // The two flips cancel out, so going back reaches the main menu without a question.
    run.choose("High Detail");
    run.back();
    EXPECT_EQ(run.screenID(), "mainMenu");
    EXPECT_DOUBLE_EQ(GameVars::touchPadSensitivity, sensitivity);

    run.choose("GRAPHIC");
    run.choose("High Detail");
    run.back();
    EXPECT_FALSE(run.screen().header.visible);
    // Neither the back key nor the hidden header may get past the question.
    run.press(key::DEVICE_BACK);
    run.pressHeader(Side::Right);
    EXPECT_THAT(run.rows(), ElementsAre("OK"));

    run.restart();
    run.open();
    // After the restart the same button leads to the ordinary exit question again.
    run.pressHeader(Side::Right);
    EXPECT_THAT(run.rows(), ElementsAre("YES, EXIT", "NO, RETURN TO GAME"));
}

/// Fewer frames need no allowance, since the touch pad gathers all that a finger moves between two. A record saved at
/// low detail holds the sensitivity times 2.5 all the same, as it always has, so that each stored number keeps its
/// meaning at either detail.
TEST(GraphicsSettings, LowDetailKeepsTheChosenSensitivityAndStoresItAsItAlwaysHas) {
    MenuGame run(Device::Touch);
    std::string& record = run.record(GameVars::SAVED_SETTINGS_ID);
    // Searching from position 2 skips the comma after the one-digit detail flag, so this cuts out
    // the first two fields, such as 0,5.
    const auto detailAndSensitivity = [&] { return record.substr(0, record.find(',', 2)); };
    GameVars::touchPadSensitivity = 2;
    run.open();
    run.choose("GRAPHIC");
    run.choose("High Detail");
    run.back();
    EXPECT_EQ(GameVars::touchPadSensitivity, 2);
    EXPECT_EQ(detailAndSensitivity(), "0,5");

    run.restart();
    EXPECT_FALSE(GameVars::allowHD);
    EXPECT_EQ(GameVars::touchPadSensitivity, 2);
    TouchPad& pad = *run.game()._touchPad;
    // Widened so that a touch at x = 600 falls on the pad. Moving 5 pixels at sensitivity 2 then
    // gives 10, with no extra factor for low detail.
    pad.setWidth(GameVars::SCREEN_X);
    run.host.touchDown({600, 400});
    run.step();
    run.host.touchMove({605, 400});
    run.step();
    EXPECT_EQ(pad.getLatestMovement()._vX, 10);
    run.host.touchUp({605, 400});
    run.open();
    run.choose("CONTROL");
    EXPECT_THAT(run.rows(), testing::Contains("Movement sensitivity: 2"));

    // At low detail the stored number is divided on loading, 5 / 2.5 = 2 and 45 / 2.5 = 18, while
    // at high detail 5 means 5. Saving again must write back the same two fields.
    for (const auto& [stored, meant] : {std::pair{"0,5", 2.0}, {"1,5", 5.0}, {"0,45", 18.0}}) {
        // record refers to the stored text itself, so this changes what the next boot loads. The
        // fields after the first two are kept.
        record = stored + record.substr(record.find(',', 2));
        run.restart();
        EXPECT_DOUBLE_EQ(GameVars::touchPadSensitivity, meant) << stored;
        run.game().saveConfig();
        EXPECT_EQ(detailAndSensitivity(), stored);
    }
}

TEST(GraphicsSettings, TheResultLineAndTheSwitchSpeakBothLanguages) {
    const auto resultLine = [](const ui::Screen& screen) {
        std::string last;
        for (std::size_t i = 0; i < screen.childCount(); ++i) {
            // Each label found replaces the one before, so the last label on the screen is what
            // remains.
            if (const auto* label = dynamic_cast<const ui::Label*>(&screen.childAt(i))) last = label->text();
        }
        return last;
    };
    const auto switchSays = [](const ui::Screen& screen) {
        return dynamic_cast<const ui::ToggleSwitch&>(*screen.list.row(0).accessory()).labelText();
    };
    const struct {
        const char* language;
        std::string low, high, off, on;
    } CASES[] = {
        {"en", "\nThe game will display LOW detail.\nYou can play the game in a SLOW DEVICE.",
         "\nThe game will display FULL detail.\n", "OFF", "ON"},
        {"es", "\nEl juego mostrará POCO detalle.\nPuedes jugar en un dispositivo lento.",
         "\nEl juego mostrará TODO EL detalle.\n", "NO", "SÍ"},
    };
    for (const auto& [language, low, high, off, on] : CASES) {
        SCOPED_TRACE(language);
        MenuGame run(Device::Touch, touchDevice({1280, 720}, language));
        // Starts from low detail, so one choice shows the line and the switch in both states.
        GameVars::allowHD = false;
        run.open();
        run.choose(run.texts().GRAPHIC_DETAIL);
        EXPECT_EQ(resultLine(run.screen()), low);
        EXPECT_EQ(switchSays(run.screen()), off);
        run.choose(run.texts().HIGH_DETAIL_LEVEL);
        EXPECT_EQ(resultLine(run.screen()), high);
        EXPECT_EQ(switchSays(run.screen()), on);
    }
}

TEST(ControlSettings, ADesktopListsNoTouchRows) {
    // Empty options give a host without a touch screen, unlike the default.
    MenuGame run(Device::Keyboard, {});
    run.open();
    run.choose("CONTROL");
    EXPECT_THAT(run.rows(), ElementsAre("Autofire:", "Change Gamepad buttons:", "Reset GamePad Buttons:"));
}

class Rebinding : public testing::Test {
protected:
    // The member run is built before this body, although it is declared further down. Each test
    // starts at the first question, which asks for the shoot button.
    Rebinding() {
        run.open();
        run.choose("CONTROL");
        run.choose("Change Gamepad");
    }

    void answer(PadButton button) {
        run.host.tapButton(button);
        run.wait(1.2);
    }

    auto buttonOf(std::string_view action) { return run.game()._controllers->getButtonFromAction(action); }

    const std::string& buttonText() {
        const ui::ListRow& row = run.screen().list.row(run.screen().focusedRow());
        return dynamic_cast<const ui::PushButton&>(*row.accessory()).text();
    }

    MenuGame run{Device::Gamepad};
};

TEST_F(Rebinding, RefusesTheShootButtonForTheBombAndKeepsThePair) {
    EXPECT_FALSE(run.game().menu->visible);
    answer(PadButton::Top);
    // Shoot has just taken Top, so the same press is refused and the bomb question stays. Bottom
    // was the shoot button until then and is free to be given to the bomb.
    answer(PadButton::Top);
    EXPECT_EQ(run.game().GUI->message(), "PRESS BUTTON FOR... BOMB");
    answer(PadButton::Bottom);
    EXPECT_EQ(run.game().GUI->message(), "ALL DONE");
    EXPECT_EQ(buttonText(), "ALL DONE");
    EXPECT_TRUE(run.game().menu->visible);
    EXPECT_EQ(run.screenID(), "controllers");

    run.restart();
    EXPECT_EQ(buttonOf("shoot"), PadButton::Top);
    EXPECT_EQ(buttonOf("bomb"), PadButton::Bottom);
}

TEST_F(Rebinding, AResetGivesDisplacedButtonsTheirActionsBack) {
    answer(PadButton::Top);
    answer(PadButton::Left);
    // The menu is worked with keys from here on, so the rebound pad has no part in pressing the
    // reset.
    run.device = Device::Keyboard;
    run.choose("Reset GamePad");
    EXPECT_EQ(buttonOf("ouya_y"), PadButton::Top);
    EXPECT_EQ(buttonOf("ouya_u"), PadButton::Left);
    run.restart();
    EXPECT_EQ(buttonOf("shoot"), PadButton::Bottom);
}

TEST_F(Rebinding, ATimeOutStoresNothingAndBringsTheMenuBack) {
    answer(PadButton::L1);
    run.wait(10);
    EXPECT_EQ(run.game().GUI->message(), "ERROR BINDING");
    EXPECT_TRUE(run.game().menu->visible);
    // The first answer holds for the running game, but the pair was never completed, so nothing is
    // written to the stored string.
    EXPECT_EQ(buttonOf("shoot"), PadButton::L1);
    EXPECT_EQ(GameVars::customButtonsString, "");

    EXPECT_EQ(buttonText(), "ERROR BINDING");
    run.wait(5);
    EXPECT_EQ(buttonText(), run.texts().CONTROLLERS_REDEFINE_BUTTONS_NOW);
    run.back();
    run.wait(2);
    EXPECT_EQ(run.game().GUI->message(), "");
}

TEST_F(Rebinding, EndsWhenTheMenuIsClosedUnderIt) {
    run.game().revealMenu(false);
    run.step();
    answer(PadButton::L1);
    // Longer than the time-out tested above, so an unfinished question would have had time to
    // bring the menu back.
    run.wait(11);
    EXPECT_EQ(buttonOf("shoot"), PadButton::Bottom);
    EXPECT_FALSE(run.game().menu->visible);
}

TEST(Cheats, ActOnTheRunningStageAndTheResetSparesItAndTheGamepads) {
    MenuGame run;
    run.factories = gameFactories();
    run.restart();
    ASSERT_TRUE(run.enterStage(6));
    run.wait(3);
    GameVars::cheatsMenu = true;
    GameVars::hiScorePoints = 90000;
    run.open();
    run.choose(" [CHEATS]");
    run.raise("POWER UP");
    EXPECT_EQ(run.state<InGame>()->player->currentPowerUp, 2);

    // The reset restores the score and the run count, but must leave the gamepad setting and the
    // stage in progress alone.
    run.choose("RESET");
    EXPECT_EQ(GameVars::hiScorePoints, 5000);
    EXPECT_EQ(GameVars::gameRunCount, 0);
    EXPECT_TRUE(GameVars::ALLOW_GAMEPADS);
    EXPECT_EQ(run.game().gameVars.currentLevel, 6);

    run.choose("GO TO NEXT");
    EXPECT_TRUE(run.runUntil([&] { return !run.game().isInStage(); }, 10));
}

}  // namespace
}  // namespace zumlet
