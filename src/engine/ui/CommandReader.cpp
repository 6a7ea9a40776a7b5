/*
 * A new press comes first; without one, the direction still held may give a repeat. The two steps
 * share _held, the table entry that began the hold, and _untilRepeat, the time left to its next
 * command.
 */
#include "engine/ui/CommandReader.h"

#include "engine/input/Input.h"

namespace zumlet::ui {
namespace {

constexpr double REPEAT_DELAY = 0.4;
constexpr double REPEAT_INTERVAL = 0.1;

}  // namespace

std::optional<Command> CommandReader::read(double seconds, bool repeatHeld) {
    const std::optional<Command> command = freshPress();
    // This comes after freshPress, which may just have set _held: the press still counts, but
    // nothing is left to repeat.
    if (!repeatHeld) stopRepeating();
    if (!command) return repeat(seconds);
    _input.consumePresses();
    return command;
}

std::optional<Command> CommandReader::freshPress() {
    for (const CommandAction& entry : _actions) {
        if (!_input.justPressed(entry.action)) continue;
        const bool isDirection = sideways(entry.command) != 0 || downwards(entry.command) != 0;
        _held = isDirection ? &entry : nullptr;
        _untilRepeat = REPEAT_DELAY;
        return entry.command;
    }
    const Keyboard& keys = _input.keyboard;
    if (keys.justPressed(key::ENTER)) return Command::Press;
    if (keys.justPressed(key::ESCAPE) || keys.justPressed(key::DEVICE_BACK)) return Command::Back;
    return std::nullopt;
}

std::optional<Command> CommandReader::repeat(double seconds) {
    if (_held && !_input.isHeld(_held->action)) stopRepeating();
    if (!_held) return std::nullopt;
    // With 0.05 s left, a frame of 0.07 s brings this to -0.02; the command is given and the next
    // wait is 0.08 s.
    _untilRepeat -= seconds;
    if (_untilRepeat > 0) return std::nullopt;
    // What the frame ran past the due time counts towards the next repeat, so that they keep their pace at every rate.
    _untilRepeat += REPEAT_INTERVAL;
    return _held->command;
}

}  // namespace zumlet::ui
