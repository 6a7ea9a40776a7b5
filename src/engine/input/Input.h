#pragma once

#include <string_view>

#include "engine/input/Actions.h"
#include "engine/input/GamePadManager.h"
#include "engine/input/Keyboard.h"

namespace zumlet {

class Runtime;

/// Named actions on numbered channels, fed by the keyboard and the gamepads. Losing the focus releases everything, and
/// what is pressed while the runtime is paused belongs to whatever covers the game. Queries allocate nothing.
class Input {
    Actions _actions;  ///< Declared first: the devices refer to it.

public:
    static constexpr int ANY_CHANNEL = -1;

    explicit Input(Runtime& runtime);

    bool isHeld(std::string_view action, int channel = ANY_CHANNEL) const;
    bool justPressed(std::string_view action, int channel = ANY_CHANNEL) const;

    /// Makes the presses that arrived since the last frame this frame's.
    void beginFrame();

    /// Forgets the fresh presses of actions, keys and buttons alike. Whoever acts on a press by changing the screen
    /// calls this, so that the next screen does not act on it too. What is held stays held.
    void consumePresses();

    Keyboard keyboard;
    GamePadManager gamePads;

private:
    bool ask(bool (PressState::*question)() const, std::string_view action, int channel) const;
    void forEachState(void (PressState::*step)());

    Connection _key;
    Connection _tick;
    Connection _deactivated;
};

}  // namespace zumlet
