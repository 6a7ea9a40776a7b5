#pragma once

#include "engine/ui/Slider.h"
#include "engine/ui/ToggleSwitch.h"
#include "game/menu/ButtonRedefiner.h"
#include "game/menu/MenuScreen.h"

namespace zumlet {

/// The touch pad's options, auto-fire, and the gamepad's shoot and bomb buttons. It lists what the device has.
class ControllersScreen : public MenuScreen {
public:
    explicit ControllersScreen(const ui::Theme& theme);

    void initialize() override;

    /// Hands the options to the touch pad, and saves them.
    void onBackButton() override;

private:
    static void setAutoFire(bool on);
    static void resetButtons();
    void showSensitivity();
    void showOutcome(std::string_view message);
    void reportChoices() const;

    ui::ToggleSwitch _switch;
    ui::ToggleSwitch _switch2;
    ui::ToggleSwitch _switch3;
    ui::Slider _slider;
    ui::PushButton _newBtnsButton;
    ui::PushButton _resetBtnsButton;
    ui::ListRow* _sensitivityRow = nullptr;
    ButtonRedefiner _redefiner;
    Connection _redefined;
    DelayFunction _outcomeTime;
};

}  // namespace zumlet
