#pragma once

namespace zumlet::ui {

/// What a key or a gamepad asks of the controls.
enum class Command { Up, Down, Left, Right, Press, Back };

/// 1 for Right, -1 for Left and 0 for the rest.
constexpr int sideways(Command command) {
    return (command == Command::Right) - (command == Command::Left);
}

/// 1 for Down, -1 for Up and 0 for the rest.
constexpr int downwards(Command command) {
    return (command == Command::Down) - (command == Command::Up);
}

}  // namespace zumlet::ui
