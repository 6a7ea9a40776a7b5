#pragma once

#include "engine/ui/Stepper.h"
#include "engine/ui/ToggleSwitch.h"
#include "game/menu/MenuScreen.h"

namespace zumlet {

/// The hidden screen for trying the game out: any stage, any power, no death, and a clean slate. Always in English.
class CheatScreen : public MenuScreen {
public:
    explicit CheatScreen(const ui::Theme& theme);

private:
    static void skipStage();
    static void setPower(int level);
    static void resetValues();

    ui::Stepper _levelChooser;
    ui::PushButton _goButton;
    ui::PushButton _goButtonSkip;
    ui::Stepper _powerChooser;
    ui::ToggleSwitch _invincibleSwitch;
    ui::PushButton _resetValuesButton;
};

}  // namespace zumlet
