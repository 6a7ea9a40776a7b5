/*
 * Turns SDL events into the game's own key, pointer, wheel, gamepad and activity signals. One
 * switch passes each event to a handler, which emits through the HostEvents it is given. Between
 * events the translator remembers the mouse, the fingers that are down, the open pads and whether
 * the game is active. Pointer positions are scaled by the sizes last given to setSizes, so these
 * must be kept up to date.
 */
#include "engine/sdl/InputTranslator.h"

#include <SDL.h>

#include <algorithm>
#include <utility>

#include "engine/runtime/Log.h"

namespace zumlet {
namespace {

using Kind = PointerEvent::Kind;

// The mouse is pointer 0 and fingers count from 1, so their ids never clash.
constexpr int MOUSE_POINTER = 0;
constexpr int FIRST_FINGER_POINTER = 1;

/// A trigger lets go lower than it takes hold, so that a resting finger does not make it chatter.
constexpr double TRIGGER_PRESS = 0.4;
constexpr double TRIGGER_RELEASE = 0.25;

// Several keys may share a code, so the game cannot tell the two Enter keys or the two Alt keys
// apart.
constexpr std::pair<SDL_Keycode, int> KEYS[] = {
    {SDLK_TAB, key::TAB},
    {SDLK_RETURN, key::ENTER},
    {SDLK_KP_ENTER, key::ENTER},
    {SDLK_LALT, key::ALT},
    {SDLK_RALT, key::ALT},
    {SDLK_ESCAPE, key::ESCAPE},
    {SDLK_SPACE, key::SPACE},
    {SDLK_LEFT, key::LEFT},
    {SDLK_UP, key::UP},
    {SDLK_RIGHT, key::RIGHT},
    {SDLK_DOWN, key::DOWN},
    {SDLK_MENU, key::DEVICE_MENU},
    {SDLK_AC_BACK, key::DEVICE_BACK},
};

// L2 and R2 are missing because SDL reports triggers as axes; onPadAxis makes buttons of them.
constexpr std::pair<SDL_GameControllerButton, PadButton> BUTTONS[] = {
    {SDL_CONTROLLER_BUTTON_Y, PadButton::Top},
    {SDL_CONTROLLER_BUTTON_X, PadButton::Left},
    {SDL_CONTROLLER_BUTTON_A, PadButton::Bottom},
    {SDL_CONTROLLER_BUTTON_B, PadButton::Right},
    {SDL_CONTROLLER_BUTTON_LEFTSHOULDER, PadButton::L1},
    {SDL_CONTROLLER_BUTTON_RIGHTSHOULDER, PadButton::R1},
    {SDL_CONTROLLER_BUTTON_START, PadButton::Start},
    {SDL_CONTROLLER_BUTTON_DPAD_UP, PadButton::DpadUp},
    {SDL_CONTROLLER_BUTTON_DPAD_DOWN, PadButton::DpadDown},
    {SDL_CONTROLLER_BUTTON_DPAD_LEFT, PadButton::DpadLeft},
    {SDL_CONTROLLER_BUTTON_DPAD_RIGHT, PadButton::DpadRight},
};

/// Letters go by what is printed on the key; on a layout without Latin letters, and for digits, by its place.
std::optional<int> keyCode(const SDL_Keysym& pressed) {
    constexpr SDL_Keycode LAST_ASCII = 127;
    const SDL_Keycode symbol = pressed.sym;
    const SDL_Scancode place = pressed.scancode;
    // The code is that of the capital, so the C key gives 67 with or without Shift.
    if (symbol >= SDLK_a && symbol <= SDLK_z) return 'A' + (symbol - SDLK_a);
    // A Cyrillic symbol lies above 127, so the key in the place of a US layout's Q gives 'Q'.
    if (symbol > LAST_ASCII && place >= SDL_SCANCODE_A && place <= SDL_SCANCODE_Z)
        return 'A' + (place - SDL_SCANCODE_A);
    // SDL numbers the places 1 to 9 and then 0, so 0 needs a line of its own. Going by place, the
    // top row of a French layout gives digits without Shift.
    if (place >= SDL_SCANCODE_1 && place <= SDL_SCANCODE_9) return '1' + (place - SDL_SCANCODE_1);
    if (place == SDL_SCANCODE_0) return '0';
    if (symbol >= SDLK_F1 && symbol <= SDLK_F12) return key::F1 + (symbol - SDLK_F1);
    for (const auto& [known, code] : KEYS) {
        if (known == symbol) return code;
    }
    return std::nullopt;
}

}  // namespace

void InputTranslator::setSizes(PixelSize window, PixelSize drawable) {
    // At least 1 each way, because onMouse divides by these.
    _window = {std::max(window.width, 1), std::max(window.height, 1)};
    _drawable = drawable;
}

void InputTranslator::translate(const SDL_Event& event, HostEvents& events) {
    switch (event.type) {
        case SDL_KEYDOWN:
        case SDL_KEYUP: return onKey(event, events);
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (event.button.button != SDL_BUTTON_LEFT) return;
            return onMouse(event.type == SDL_MOUSEBUTTONDOWN ? Kind::Down : Kind::Up, event.button.x, event.button.y,
                           events);
        case SDL_MOUSEMOTION: return onMouse(Kind::Move, event.motion.x, event.motion.y, events);
        // Reported at the last mouse position, which onMouse updates even while no button is down.
        case SDL_MOUSEWHEEL: return events.wheel.emit({_mouse, event.wheel.preciseY});
        case SDL_FINGERDOWN: return onFinger(Kind::Down, event, events);
        case SDL_FINGERMOTION: return onFinger(Kind::Move, event, events);
        case SDL_FINGERUP: return onFinger(Kind::Up, event, events);
        case SDL_CONTROLLERDEVICEADDED: return onPadAdded(event.cdevice.which, events);
        case SDL_CONTROLLERDEVICEREMOVED: return onPadRemoved(event.cdevice.which, events);
        case SDL_CONTROLLERBUTTONDOWN:
        case SDL_CONTROLLERBUTTONUP: return onPadButton(event, events);
        case SDL_CONTROLLERAXISMOTION: return onPadAxis(event, events);
        case SDL_APP_WILLENTERBACKGROUND: return setActive(false, events);
        case SDL_APP_DIDENTERFOREGROUND: return setActive(true, events);
        case SDL_WINDOWEVENT:
            if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) setActive(false, events);
            if (event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) setActive(true, events);
            return;
        default: return;
    }
}

void InputTranslator::onKey(const SDL_Event& event, HostEvents& events) const {
    const std::optional<int> code = keyCode(event.key.keysym);
    // SDL sends further key-down events while a key is held; these are dropped.
    if (!code || event.key.repeat) return;
    KeyEvent translated{*code, event.type == SDL_KEYDOWN};
    events.key.emit(translated);
}

void InputTranslator::onMouse(Kind kind, int x, int y, HostEvents& events) {
    // In a window 800 wide with a drawable of 1600, x = 100 becomes 200. This comes before the
    // check below because the wheel needs the position of a hovering mouse too.
    _mouse = {1.0 * x * _drawable.width / _window.width, 1.0 * y * _drawable.height / _window.height};
    // Moves and releases count only during a press, so an Up that arrives after a Cancel is
    // dropped.
    if (kind != Kind::Down && !_mouseDown) return;
    _mouseDown = kind != Kind::Up;
    events.pointer.emit({kind, MOUSE_POINTER, _mouse});
}

void InputTranslator::onFinger(Kind kind, const SDL_Event& event, HostEvents& events) {
    const SDL_TouchFingerEvent& finger = event.tfinger;
    const SDL_TouchDeviceType device = SDL_GetTouchDeviceType(finger.touchId);
    const bool isTrackpad =
        device == SDL_TOUCH_DEVICE_INDIRECT_ABSOLUTE || device == SDL_TOUCH_DEVICE_INDIRECT_RELATIVE;
    // Fingers on a trackpad do not point at places on the screen.
    if (isTrackpad) return;

    // A finger keeps its slot until it lifts, and the slot's index makes its pointer id. With two
    // fingers down as 1 and 2, lifting the first frees id 1 for the next finger, while the other
    // stays 2.
    auto slot = std::find(_fingers.begin(), _fingers.end(), finger.fingerId);
    if (slot == _fingers.end()) {
        // A finger whose Down was not seen has no slot, so its Move or Up is ignored.
        if (kind != Kind::Down) return;
        slot = std::find(_fingers.begin(), _fingers.end(), std::nullopt);
        if (slot == _fingers.end()) slot = _fingers.emplace(slot);
        *slot = finger.fingerId;
    }
    // The slot is emptied rather than erased, so the indexes of the other fingers, and this one
    // below, still hold.
    if (kind == Kind::Up) slot->reset();
    const int id = FIRST_FINGER_POINTER + static_cast<int>(slot - _fingers.begin());
    // SDL gives finger positions as shares of the window: 0.25 on a drawable 1600 wide is 400.
    events.pointer.emit({kind, id, {double{finger.x} * _drawable.width, double{finger.y} * _drawable.height}});
}

void InputTranslator::onPadAdded(int device, HostEvents& events) {
    // The added event carries a position in the device list, which can change. The other pad
    // events carry the instance id, so pads are kept under that.
    const int id = SDL_JoystickGetDeviceInstanceID(device);
    // SDL counts each opening of a pad, and onPadRemoved closes it just once.
    if (_pads.contains(id)) return;
    if (!SDL_GameControllerOpen(device)) {
        logError("Cannot open a gamepad: {}", SDL_GetError());
        return;
    }
    _pads.emplace(id, Pad{});
    events.padAdded.emit(id);
}

void InputTranslator::onPadRemoved(int id, HostEvents& events) {
    // A pad that could not be opened was never listed, so its removal is not announced.
    if (_pads.erase(id) == 0) return;
    SDL_GameControllerClose(SDL_GameControllerFromInstanceID(id));
    events.padRemoved.emit(id);
}

void InputTranslator::onPadButton(const SDL_Event& event, HostEvents& events) const {
    for (const auto& [known, button] : BUTTONS) {
        if (known != event.cbutton.button) continue;
        events.padButton.emit(event.cbutton.which, button, event.type == SDL_CONTROLLERBUTTONDOWN);
    }
}

void InputTranslator::onPadAxis(const SDL_Event& event, HostEvents& events) {
    const auto found = _pads.find(event.caxis.which);
    if (found == _pads.end()) return;
    auto& [id, pad] = *found;
    const int axis = event.caxis.axis;
    // Axis values run from -32768 to 32767, so the lowest would come out slightly below -1.
    const double value = std::max(-1.0, 1.0 * event.caxis.value / SDL_JOYSTICK_AXIS_MAX);

    if (axis == SDL_CONTROLLER_AXIS_TRIGGERLEFT || axis == SDL_CONTROLLER_AXIS_TRIGGERRIGHT) {
        const bool right = axis == SDL_CONTROLLER_AXIS_TRIGGERRIGHT;
        bool& held = pad.triggers[right];
        // A pull to 0.3 keeps a held trigger down but does not press a released one.
        const bool down = value > (held ? TRIGGER_RELEASE : TRIGGER_PRESS);
        // Axis events arrive for small movements too, so only a change between up and down is
        // emitted.
        if (std::exchange(held, down) != down) events.padButton.emit(id, right ? PadButton::R2 : PadButton::L2, down);
        return;
    }
    const bool right = axis == SDL_CONTROLLER_AXIS_RIGHTX || axis == SDL_CONTROLLER_AXIS_RIGHTY;
    const bool across = axis == SDL_CONTROLLER_AXIS_LEFTX || axis == SDL_CONTROLLER_AXIS_RIGHTX;
    // Each event brings one axis, and the other is remembered: after x = 0.5, an event with y = -1
    // emits (0.5, -1).
    Point& tilt = pad.sticks[right];
    (across ? tilt.x : tilt.y) = value;
    events.padStick.emit(id, right ? PadStick::Right : PadStick::Left, tilt);
}

void InputTranslator::setActive(bool active, HostEvents& events) {
    // Going to the background and losing the focus can both be reported; only the first has an
    // effect.
    if (std::exchange(_active, active) == active) return;
    if (active) return events.activated.emit();
    // The button may be released where no event reaches the game, so a press is cancelled before
    // the deactivation is announced.
    if (std::exchange(_mouseDown, false)) events.pointer.emit({Kind::Cancel, MOUSE_POINTER, _mouse});
    events.deactivated.emit();
}

}  // namespace zumlet
