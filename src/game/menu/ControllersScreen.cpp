/*
 * Lists the control options that apply to this device and carries them to GameVars, the touch pad
 * and the controllers. The switches write to GameVars as they are flipped, but the sensitivity
 * lives in its slider until onBackButton() stores it. That method then hands the options to the
 * touch pad and saves them. Changing the gamepad's buttons is left to the redefiner, whose closing
 * message comes back through showOutcome().
 */
#include "game/menu/ControllersScreen.h"

#include <fmt/format.h>

#include "game/core/Controllers.h"
#include "game/core/GoogleAnalytics.h"
#include "game/core/TouchPad.h"
#include "game/util/Decimals.h"
#include "game/util/Strings.h"

namespace zumlet {
namespace {

constexpr ui::Slider::Range SENSITIVITY{.minimum = 1, .maximum = 18, .step = 0.01, .keyStep = 0.25};
constexpr int OUTCOME_SECONDS = 4;

// The translated text holds a $value mark, so each language can put the number where its sentence
// needs it.
std::string sensitivityText(const Language& texts, double value) {
    return Strings::strReplace("$value", fmt::format("{}", value), texts.CONTROLLER_OPTIONS_SENSITIVITY);
}

}  // namespace

ControllersScreen::ControllersScreen(const ui::Theme& theme)
    : MenuScreen(theme, texts().CONTROLLER_OPTIONS, texts().WORD_BACK),
      _switch(theme, GameVars::touchPadHelper, [](bool on) { GameVars::touchPadHelper = on; }),
      _switch2(theme, GameVars::touchPadMoveWithLeft, [](bool on) { GameVars::touchPadMoveWithLeft = on; }),
      _switch3(theme, GameVars::autoFire, setAutoFire),
      _slider(theme, SENSITIVITY, Decimals::roundDecimal(GameVars::touchPadSensitivity),
              ui::Slider::Reports::WhileDragging, [this](double) { showSensitivity(); }),
      _newBtnsButton(theme, texts().CONTROLLERS_REDEFINE_BUTTONS_NOW, [this] { _redefiner.start(); }),
      _resetBtnsButton(theme, texts().CONTROLLERS_REDEFINE_BUTTONS_RESET_NOW, resetButtons) {
    game().analytics->pageView("menu-controllers");
    _redefined = _redefiner.ended.connect([this](std::string_view message) { showOutcome(message); });
    // Without a touch pad these rows are not added and _sensitivityRow stays null, which is why
    // showSensitivity() tests it.
    if (GameVars::touchPadEnabled) {
        addSetting(texts().CONTROLLER_OPTIONS_DISPLAY_HELPER, _switch);
        addSetting(texts().CONTROLLER_OPTIONS_MOVE_LEFT_FINGER, _switch2);
        constexpr double WIDEST_VALUE = 10.88;
        _sensitivityRow = &addSetting(sensitivityText(texts(), WIDEST_VALUE), _slider);
    }
    addSetting(texts().CONTROLLER_OPTIONS_MOVE_AND_SHOOT, _switch3);
    if (GameVars::ALLOW_GAMEPADS) {
        addSetting(texts().CONTROLLERS_CHANGE_GAMEPAD_BUTTONS, _newBtnsButton);
        addSetting(texts().CONTROLLERS_REDEFINE_BUTTONS_RESET, _resetBtnsButton);
    }
}

/// The texts are sized for the widest value first, so that the row keeps its size while the thumb moves.
void ControllersScreen::initialize() {
    MenuScreen::initialize();
    showSensitivity();
}

void ControllersScreen::showSensitivity() {
    if (_sensitivityRow) _sensitivityRow->label.setText(sensitivityText(texts(), _slider.value()));
}

// The HUD's own message is covered once the menu is back, so the outcome stands in for the
// button's caption for four seconds.
void ControllersScreen::showOutcome(std::string_view message) {
    _newBtnsButton.setText(message);
    _outcomeTime.executeInSeconds([this] { _newBtnsButton.setText(texts().CONTROLLERS_REDEFINE_BUTTONS_NOW); },
                                  OUTCOME_SECONDS);
}

void ControllersScreen::setAutoFire(bool on) {
    GameVars::autoFire = on;
    // Auto-fire is also offered without a touch pad, so the pad is told only where it is enabled.
    if (GameVars::touchPadEnabled) game()._touchPad->setAutoShoot(on);
}

// The stored pair is cleared before the controllers work out their buttons again, and the result
// is saved at once, without waiting for the player to go back.
void ControllersScreen::resetButtons() {
    GameVars::customButtonsString.clear();
    game()._controllers->updateShotAndBombButtons();
    game().saveConfig();
}

void ControllersScreen::onBackButton() {
    // Dragging has only changed the label so far. The value must be stored before the pad is given
    // it below.
    GameVars::touchPadSensitivity = Decimals::roundDecimal(_slider.value());
    reportChoices();
    if (GameVars::touchPadEnabled) {
        TouchPad& pad = *game()._touchPad;
        pad.updateSensitivity(GameVars::touchPadSensitivity);
        pad.showHelper(GameVars::touchPadHelper);
        pad.moveWithLeft(GameVars::touchPadMoveWithLeft);
    }
    game().saveConfig();
    dispatchEvent(COMPLETE);
}

// With the helper on, the right-handed layout, manual fire, a sensitivity of 5 and a screen of
// 1280 by 720 at 320 DPI, the text is "edit controls:TPH,RIGHTY,MANUALSHOOT,S:5(1280,720)@320DPI".
void ControllersScreen::reportChoices() const {
    game().analytics->newEvent(
        GoogleAnalytics::EVENT_CONFIG,
        fmt::format("edit controls:{},{},{},S:{}({},{})@{}DPI", GameVars::touchPadHelper ? "TPH" : "NTPH",
                    GameVars::touchPadMoveWithLeft ? "LEFTY" : "RIGHTY",
                    GameVars::autoFire ? "AUTOFIRE" : "MANUALSHOOT", _slider.value(), GameVars::SCREEN_X,
                    GameVars::SCREEN_Y, GameVars::SCREEN_DPI));
}

}  // namespace zumlet
