/*
 * Connects the keyboard and the pads to one set of named actions, and answers queries from the
 * states of those actions. Frame steps and the dropping of presses run over actions, keys and pad
 * buttons together, so that the three stay in step.
 */
#include "engine/input/Input.h"

#include <algorithm>

#include "engine/runtime/Runtime.h"

namespace zumlet {

Input::Input(Runtime& runtime) : keyboard(_actions), gamePads(runtime, _actions) {
    _key = runtime.events.key.connect([this, &runtime](const KeyEvent& event) {
        const bool meantForOthers = event.consumed || !runtime.isRunning();
        // Releases always pass, or a key let go while the game is stopped would stay down.
        if (!event.down || !meantForOthers) keyboard.setDown(event.code, event.down);
    });
    // A press from the very frame in which the game was stopped must not fire when it goes on.
    _tick = runtime.tick.connect([this, &runtime] {
        if (!runtime.isRunning()) consumePresses();
    });
    _deactivated = runtime.events.deactivated.connect([this] {
        keyboard.releaseAll();
        gamePads.releaseAll();
        // Fresh presses are dropped as well, so that none is acted on after the focus is lost.
        consumePresses();
    });
}

bool Input::isHeld(std::string_view action, int channel) const {
    return ask(&PressState::isHeld, action, channel);
}

bool Input::justPressed(std::string_view action, int channel) const {
    return ask(&PressState::justPressed, action, channel);
}

void Input::beginFrame() {
    forEachState(&PressState::beginFrame);
}

void Input::consumePresses() {
    forEachState(&PressState::consume);
}

bool Input::ask(bool (PressState::*question)() const, std::string_view action, int channel) const {
    // An action that was never bound matches nothing and gives false. The name is compared last,
    // once the cheaper tests have passed.
    return std::ranges::any_of(_actions, [&](const Action& candidate) {
        return (candidate.state.*question)() && (channel == ANY_CHANNEL || candidate.channel == channel) &&
               candidate.name == action;
    });
}

void Input::forEachState(void (PressState::*step)()) {
    for (Action& action : _actions) (action.state.*step)();
    for (Keyboard::Key& key : keyboard._keys) (key.state.*step)();
    gamePads.forEachButton(step);
}

}  // namespace zumlet
