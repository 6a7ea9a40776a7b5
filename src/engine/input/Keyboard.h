#pragma once

#include <string_view>
#include <vector>

#include "engine/input/Actions.h"

namespace zumlet {

/// Feeds actions from keys, and tells the state of any key, bound or not. The codes are those of HostEvents.h.
class Keyboard {
public:
    explicit Keyboard(Actions& actions) : _actions(actions) {}

    /// A key may feed several actions, and an action may have several keys. Binding a pair again changes nothing.
    void bind(int keyCode, std::string_view action, int channel = 0);

    bool isHeld(int keyCode) const;
    bool justPressed(int keyCode) const;

private:
    friend class Input;

    struct Key {
        int code = 0;
        PressState state;
        std::vector<Binding> bindings;
    };

    Key& findOrAdd(int keyCode);
    void setDown(int keyCode, bool down);
    void releaseAll();

    Actions& _actions;
    std::vector<Key> _keys;
};

}  // namespace zumlet
