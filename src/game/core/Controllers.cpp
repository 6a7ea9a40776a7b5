/*
 * Binds gamepads to the game's actions as they connect. A new pad is recorded first, then the
 * bindings of all recorded pads are redone from the button choice that GameVars holds at that
 * moment.
 */
#include "game/core/Controllers.h"

#include "game/data/GameVars.h"
#include "game/util/Strings.h"

namespace zumlet {
namespace {

struct ButtonChoice {
    PadButton shoot = PadButton::Bottom;
    PadButton bomb = PadButton::Right;
};

struct FixedButton {
    PadButton button;
    std::string_view action;
};

constexpr FixedButton FIXED_BUTTONS[] = {{PadButton::Top, "ouya_y"},       {PadButton::Left, "ouya_u"},
                                         {PadButton::Start, "menu"},       {PadButton::DpadUp, "up_B"},
                                         {PadButton::DpadDown, "down_B"},  {PadButton::DpadLeft, "left_B"},
                                         {PadButton::DpadRight, "right_B"}};

// The choice counts as a whole or not at all: other than two names, an unknown name or the same
// button twice gives Bottom for shoot and Right for bomb.
ButtonChoice chosenButtons() {
    const auto names = Strings::split(GameVars::customButtonsString, "~");
    if (names.size() != 2) return {};
    const auto shoot = buttonNamed(names[0]);
    const auto bomb = buttonNamed(names[1]);
    if (!shoot || !bomb || shoot == bomb) return {};
    return {*shoot, *bomb};
}

}  // namespace

Controllers::Controllers(GamePadManager& gamePads)
    : _padAdded(gamePads.onPadAdded([this](GamePad& pad) { addGamePad(pad); })) {}

void Controllers::addGamePad(GamePad& pad) {
    pad.defaultChannel = PLAYER1_INPUT_CHANNEL;
    data.push_back(&pad);
    for (const PadStick stick : {PadStick::Left, PadStick::Right}) pad.bindStick(stick, "up", "right", "down", "left");
    updateShotAndBombButtons();
}

// With several pads, the one that connected earliest and has the action answers.
std::optional<PadButton> Controllers::getButtonFromAction(std::string_view actionName) const {
    for (const GamePad* const pad : data) {
        if (const auto button = pad->buttonFor(actionName)) return button;
    }
    return std::nullopt;
}

// The order matters. Old shoot and bomb bindings go first, then the fixed actions return, and the
// choice comes last so that it wins on a shared button: shoot on Top takes the place of "ouya_y"
// until a later pass.
void Controllers::updateShotAndBombButtons() {
    const ButtonChoice choice = chosenButtons();
    for (GamePad* const pad : data) {
        pad->unbindAction("shoot");
        pad->unbindAction("bomb");
        for (const auto& [button, action] : FIXED_BUTTONS) pad->bindButton(button, action);
        pad->bindButton(choice.shoot, "shoot");
        pad->bindButton(choice.bomb, "bomb");
    }
}

}  // namespace zumlet
