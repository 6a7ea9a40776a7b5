#pragma once

#include <optional>
#include <span>
#include <string_view>

#include "engine/ui/Command.h"

namespace zumlet {
class Input;
}

namespace zumlet::ui {

struct CommandAction {
    std::string_view action;
    Command command;
};

/// Turns input actions into commands, at most one a frame; the earlier in the table wins. Enter always presses, and
/// Escape and the device's back key always go back. A direction that is held repeats, ten times a second.
class CommandReader {
public:
    /// The table must outlive the reader.
    CommandReader(Input& input, std::span<const CommandAction> actions) : _input(input), _actions(actions) {}

    /// A press that gives a command is used up, so that nothing else acts on it. Without `repeatHeld`, a direction
    /// gives a command only when it is pressed.
    std::optional<Command> read(double seconds, bool repeatHeld = true);

    void stopRepeating() { _held = nullptr; }

private:
    std::optional<Command> freshPress();
    std::optional<Command> repeat(double seconds);

    Input& _input;
    std::span<const CommandAction> _actions;
    const CommandAction* _held = nullptr;
    double _untilRepeat = 0;
};

}  // namespace zumlet::ui
