#pragma once

#include <deque>
#include <functional>
#include <vector>

#include "engine/input/GamePad.h"

namespace zumlet {

class Runtime;

/// Owns a `GamePad` for every pad that has been plugged in. One that is unplugged falls silent but stays valid, so
/// others may keep pointers to it.
class GamePadManager {
public:
    GamePadManager(Runtime& runtime, Actions& actions);

    /// Reports the pads that are connected now, and then each new one.
    Connection onPadAdded(const std::function<void(GamePad&)>& listener);

    /// The state of a button, bound or not, on any pad.
    bool isHeld(PadButton button) const;
    bool justPressed(PadButton button) const;

private:
    friend class Input;
    friend class ButtonRebinder;

    GamePad* connectedPad(int id);
    void unplug(int id);
    void setDown(int id, PadButton button, bool down);
    void releaseAll();
    void forEachButton(void (PressState::*step)());

    Runtime& _runtime;
    std::deque<GamePad> _pads;
    std::vector<GamePad*> _connected;
    Signal<GamePad&> _added;
    /// A listener that sets the flag keeps the press for itself.
    Signal<PadButton, bool& /*taken*/> _pressing;
    std::vector<Connection> _hostEvents;
};

}  // namespace zumlet
