#pragma once

#include <array>
#include <optional>
#include <string_view>

#include "engine/input/Actions.h"
#include "engine/runtime/HostEvents.h"

namespace zumlet {

/// The generic name ("BUTTON_BOTTOM", "L1") of a face or shoulder button: the eight that a player may choose. Start and
/// the d-pad are kept for the menus and have none.
std::string_view buttonName(PadButton button);
std::optional<PadButton> buttonNamed(std::string_view name);

/// One gamepad and the actions that its controls feed. A button carries at most one action.
class GamePad {
public:
    static constexpr std::size_t BUTTON_COUNT = static_cast<std::size_t>(PadButton::DpadRight) + 1;

    GamePad(Actions& actions, int id) : _actions(actions), _id(id) {}
    GamePad(const GamePad&) = delete;
    GamePad& operator=(const GamePad&) = delete;

    /// The channel of the bindings made from now on.
    int defaultChannel = 0;

    void bindButton(PadButton button, std::string_view action);
    void bindStick(PadStick stick, std::string_view up, std::string_view right, std::string_view down,
                   std::string_view left);

    /// Takes the action off every button.
    void unbindAction(std::string_view action);

    /// The first button that carries the action.
    std::optional<PadButton> buttonFor(std::string_view action) const;

private:
    friend class GamePadManager;

    struct Button {
        PressState state;
        Binding binding;
    };

    struct Stick {
        Binding up, right, down, left;
    };

    Button& at(PadButton button) { return _buttons[static_cast<std::size_t>(button)]; }
    const Button& at(PadButton button) const { return _buttons[static_cast<std::size_t>(button)]; }
    void setDown(PadButton button, bool down);
    void setTilt(PadStick stick, Point tilt);
    void releaseAll();

    Actions& _actions;
    int _id;
    std::array<Button, BUTTON_COUNT> _buttons;
    std::array<Stick, 2> _sticks;
};

}  // namespace zumlet
