#pragma once

#include "engine/runtime/Geometry.h"
#include "engine/runtime/Signal.h"

namespace zumlet {

/// Key codes follow the usual virtual-key numbering; a letter's or a digit's code is its capital ASCII character.
namespace key {
constexpr int TAB = 9;
constexpr int ENTER = 13;
constexpr int ALT = 18;
constexpr int ESCAPE = 27;
constexpr int SPACE = 32;
constexpr int LEFT = 37;
constexpr int UP = 38;
constexpr int RIGHT = 39;
constexpr int DOWN = 40;
constexpr int F1 = 112;
constexpr int F11 = 122;
constexpr int DEVICE_MENU = 16777234;
constexpr int DEVICE_BACK = 16777238;
}  // namespace key

struct KeyEvent {
    int code = 0;
    bool down = false;
    /// Set by a listener that wants neither later listeners nor the system to act on the key.
    bool consumed = false;
};

/// One finger, or the mouse with its button down. Positions are pixels of the window's drawable area.
struct PointerEvent {
    enum class Kind { Down, Move, Up, Cancel };

    Kind kind = Kind::Down;
    int id = 0;
    Point position;
};

struct WheelEvent {
    Point position;
    double notches = 0;  ///< Positive away from the user.
};

enum class PadButton { Top, Left, Bottom, Right, L1, L2, R1, R2, Start, DpadUp, DpadDown, DpadLeft, DpadRight };
enum class PadStick { Left, Right };

/// What reaches the game from outside. The host emits these from `Host::pollEvents`, between frames.
struct HostEvents {
    Signal<KeyEvent&> key;
    Signal<const PointerEvent&> pointer;
    Signal<const WheelEvent&> wheel;

    Signal<int /*pad*/> padAdded;
    Signal<int /*pad*/> padRemoved;
    Signal<int /*pad*/, PadButton, bool /*down*/> padButton;
    Signal<int /*pad*/, PadStick, Point /*tilt, -1 to 1*/> padStick;

    Signal<> activated;
    Signal<> deactivated;

    /// The GL context was lost and a new, empty one is current.
    Signal<> contextRestored;
};

}  // namespace zumlet
