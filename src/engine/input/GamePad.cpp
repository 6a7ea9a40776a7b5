/*
 * Turns the raw state of one pad's buttons and sticks into presses and releases of actions.
 * Changes pass through bindings, which drop repeated states, and unbinding or releasing everything
 * takes the same path, so an action lets go when its control is taken away.
 */
#include "engine/input/GamePad.h"

#include <algorithm>

namespace zumlet {
namespace {

struct NamedButton {
    PadButton button;
    std::string_view name;
};

constexpr NamedButton NAMED_BUTTONS[] = {
    {PadButton::Top, "BUTTON_TOP"},
    {PadButton::Left, "BUTTON_LEFT"},
    {PadButton::Bottom, "BUTTON_BOTTOM"},
    {PadButton::Right, "BUTTON_RIGHT"},
    {PadButton::L1, "L1"},
    {PadButton::L2, "L2"},
    {PadButton::R1, "R1"},
    {PadButton::R2, "R2"},
};

/// A direction lets go nearer the centre than it takes hold, so a stick resting on the edge does not chatter.
constexpr double PRESS_TILT = 0.4;
constexpr double RELEASE_TILT = 0.3;

void lean(Binding& direction, double tilt) {
    // At a tilt of 0.35 a held direction stays held, while a free one stays free.
    direction.setDown(tilt > (direction.isDown() ? RELEASE_TILT : PRESS_TILT));
}

}  // namespace

std::string_view buttonName(PadButton button) {
    const auto* found = std::ranges::find(NAMED_BUTTONS, button, &NamedButton::button);
    return found != std::end(NAMED_BUTTONS) ? found->name : std::string_view();
}

std::optional<PadButton> buttonNamed(std::string_view name) {
    const auto* found = std::ranges::find(NAMED_BUTTONS, name, &NamedButton::name);
    if (found == std::end(NAMED_BUTTONS)) return std::nullopt;
    return found->button;
}

// Replaces whatever the button carried. If the button is held meanwhile, the new action gets no
// press until it goes up and down again.
void GamePad::bindButton(PadButton button, std::string_view action) {
    at(button).binding.rebind(&_actions.findOrAdd(action, defaultChannel));
}

void GamePad::bindStick(PadStick stick, std::string_view up, std::string_view right, std::string_view down,
                        std::string_view left) {
    Stick& directions = _sticks[static_cast<std::size_t>(stick)];
    directions.up.rebind(&_actions.findOrAdd(up, defaultChannel));
    directions.right.rebind(&_actions.findOrAdd(right, defaultChannel));
    directions.down.rebind(&_actions.findOrAdd(down, defaultChannel));
    directions.left.rebind(&_actions.findOrAdd(left, defaultChannel));
}

void GamePad::unbindAction(std::string_view action) {
    // Looks at buttons alone: a stick direction that feeds the action keeps it.
    for (Button& button : _buttons) {
        if (button.binding.feeds(action)) button.binding.rebind(nullptr);
    }
}

std::optional<PadButton> GamePad::buttonFor(std::string_view action) const {
    for (std::size_t i = 0; i < BUTTON_COUNT; ++i) {
        if (_buttons[i].binding.feeds(action)) return static_cast<PadButton>(i);
    }
    return std::nullopt;
}

void GamePad::setDown(PadButton button, bool down) {
    auto& [state, binding] = at(button);
    // The button's own state is kept even without a binding, and a repeated report changes
    // nothing.
    if (state.isDown() == down) return;
    down ? state.press() : state.release();
    binding.setDown(down);
}

void GamePad::setTilt(PadStick stick, Point tilt) {
    Stick& directions = _sticks[static_cast<std::size_t>(stick)];
    // Positive y is down. Each axis feeds two directions with opposite signs, so a tilt of (0.5,
    // -0.5) holds up and right and lets go of down and left.
    lean(directions.up, -tilt.y);
    lean(directions.right, tilt.x);
    lean(directions.down, tilt.y);
    lean(directions.left, -tilt.x);
}

void GamePad::releaseAll() {
    // Goes through the usual setters, so that bound actions are released too; a centred stick is
    // below both thresholds.
    for (std::size_t i = 0; i < BUTTON_COUNT; ++i) setDown(static_cast<PadButton>(i), false);
    setTilt(PadStick::Left, {});
    setTilt(PadStick::Right, {});
}

}  // namespace zumlet
