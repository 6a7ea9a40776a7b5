#pragma once

#include <deque>
#include <string>
#include <string_view>

#include "engine/input/PressState.h"

namespace zumlet {

/// A named action on one input channel.
struct Action {
    std::string name;
    int channel = 0;
    PressState state;
};

/// Every action that has been bound. An action keeps its address for good.
class Actions {
public:
    Action& findOrAdd(std::string_view name, int channel) {
        for (Action& action : _actions) {
            if (action.channel == channel && action.name == name) return action;
        }
        return _actions.emplace_back(Action{std::string(name), channel, {}});
    }

    auto begin() { return _actions.begin(); }
    auto end() { return _actions.end(); }
    auto begin() const { return _actions.begin(); }
    auto end() const { return _actions.end(); }

private:
    std::deque<Action> _actions;
};

/// The link from one physical control to the action that it feeds, if any.
class Binding {
public:
    Binding() = default;
    explicit Binding(Action& action) : _action(&action) {}

    const Action* action() const { return _action; }
    bool feeds(std::string_view name) const { return _action && _action->name == name; }
    bool isDown() const { return _down; }

    void setDown(bool down) {
        if (!_action || down == _down) return;
        _down = down;
        down ? _action->state.press() : _action->state.release();
    }

    /// Lets go of the old action first, so that it cannot stay held.
    void rebind(Action* action) {
        setDown(false);
        _action = action;
    }

private:
    Action* _action = nullptr;
    bool _down = false;
};

}  // namespace zumlet
