/*
 * Turns dice rolls into input and disturbances on the test host. The sets of held keys, fingers,
 * pads and buttons decide whether an act presses or releases, so each press or release that is
 * meant to last must go through the toggles. The rolls come from a shared, seeded source: adding,
 * removing or reordering one changes everything that a seed plays afterwards.
 */
#include "Hands.h"

#include "game/core/Controllers.h"
#include "game/core/Main.h"

namespace zumlet {
namespace {

constexpr int PADS = 3;
constexpr int FINGERS = 4;
constexpr int LAST_KEY_CODE = 255;
constexpr int FIRE = 'Z';
constexpr int BOMB = 'X';
constexpr int ARROWS[] = {key::UP, key::DOWN, key::LEFT, key::RIGHT};
// Down fills four of the eight places and up only one, so the walk tends downwards through the
// rows instead of hovering.
constexpr int MENU_KEYS[] = {key::DOWN, key::DOWN, key::DOWN, key::DOWN, key::UP, key::LEFT, key::RIGHT, key::ENTER};
constexpr int KNOWN_KEYS[] = {'W',
                              'A',
                              'S',
                              'D',
                              FIRE,
                              'K',
                              BOMB,
                              'L',
                              '1',
                              key::UP,
                              key::DOWN,
                              key::LEFT,
                              key::RIGHT,
                              key::SPACE,
                              key::ALT,
                              key::ENTER,
                              key::TAB,
                              key::ESCAPE,
                              key::F1,
                              key::F11,
                              key::DEVICE_BACK,
                              key::DEVICE_MENU};

/// Puts the item in or takes it out. True if it is now in.
template <typename Item>
bool toggle(std::set<Item>& items, const Item& item) {
    // erase() gives 1 for an item that was in, which ends the expression as false; otherwise
    // insert() runs and gives true.
    return !items.erase(item) && items.insert(item).second;
}

/// The monkey may have redefined it in the menu.
PadButton buttonFor(std::string_view action) {
    const auto& controllers = Main::instance()._controllers;
    // Falls back to the bottom button while there are no controllers yet, or when the action has
    // no button.
    return (controllers ? controllers->getButtonFromAction(action) : std::nullopt).value_or(PadButton::Bottom);
}

}  // namespace

void Hands::fumble() {
    const int pad = _dice.between(0, PADS - 1);
    const auto button = static_cast<PadButton>(_dice.between(0, static_cast<int>(PadButton::DpadRight)));
    switch (_dice.between(0, 9)) {
        case 0: return toggleKey(_dice.between(1, LAST_KEY_CODE));
        case 1:
        case 2: return toggleKey(_dice.pick(KNOWN_KEYS));
        case 3: return toggleButton(pad, button);
        case 4: return tiltStick(pad);
        case 5: return _host.turnWheel(somewhere(), _dice.real(-5, 5));
        // Finger 0 may already be held down, and then it is moved or lifted instead of tapping.
        case 6: return _fingers.contains(0) ? moveFinger(0) : _host.tap(somewhere());
        default: return moveFinger(_dice.between(0, FINGERS - 1));
    }
}

void Hands::upset() {
    switch (_dice.between(0, 9)) {
        case 0: return _host.loseFocus();
        // Focus is regained three times as often as it is lost, so the game is not left without it
        // for most of a run.
        case 1:
        case 2:
        case 3: return _host.gainFocus();
        case 4: return _host.loseContext();
        case 5:
        // A slow disk always recovers here, while a normal one turns slow only half the time.
        case 6: _host.slowDisk = !_host.slowDisk && _dice.oneIn(2); return;
        case 7: _host.networkConnected = !_host.networkConnected; return;
        default: return togglePad(_dice.between(0, PADS - 1));
    }
}

void Hands::play(Device device, bool covered) {
    const bool steers = _dice.oneIn(2);
    const bool goesBack = covered && _dice.oneIn(2);
    switch (device) {
        case Device::Keyboard:
            if (goesBack) return _host.tapKey(key::ESCAPE);
            // A bomb comes once in 40 acts when not going back: half of them do not steer, and one
            // in 20 of those is a bomb.
            return toggleKey(steers ? _dice.pick(ARROWS) : _dice.oneIn(20) ? BOMB : FIRE);
        case Device::Pad:
            // An advert, like any view of the platform, knows nothing of redefined buttons.
            if (goesBack) return _host.tapButton(Runtime::current().isRunning() ? buttonFor("bomb") : PadButton::Right);
            return steers ? tiltStick(0) : toggleButton(0, buttonFor("shoot"));
        case Device::Finger:
            // A finger still down from an earlier act is moved or lifted first, even when a tap is
            // wanted.
            return (covered || !steers) && !_fingers.contains(0) ? _host.tap(somewhere()) : moveFinger(0);
    }
}

void Hands::browse() {
    _host.tapKey(_dice.oneIn(25) ? key::ESCAPE : _dice.pick(MENU_KEYS));
}

void Hands::calmDown() {
    // The set is emptied before the loop runs over its old contents, so the record already says
    // that nothing is held.
    for (const int code : std::exchange(_keys, {})) _host.releaseKey(code);
    for (const int finger : std::exchange(_fingers, {})) _host.touchUp(somewhere(), finger);
    while (!_pads.empty()) togglePad(*_pads.begin());
    // No pad is plugged in after the loop, so this toggle always plugs pad 0, the one that play()
    // uses.
    togglePad(0);
    _host.gainFocus();
    _host.slowDisk = false;
}

void Hands::toggleKey(int code) {
    toggle(_keys, code) ? _host.pressKey(code) : _host.releaseKey(code);
}

void Hands::toggleButton(int pad, PadButton button) {
    if (!_pads.contains(pad)) return;
    toggle(_buttons, {pad, button}) ? _host.pressButton(button, pad) : _host.releaseButton(button, pad);
}

void Hands::tiltStick(int pad) {
    if (!_pads.contains(pad)) return;
    // A third of the tilts centre the stick, which lets go of it.
    const Point tilt = _dice.oneIn(3) ? Point{} : Point{_dice.real(-1, 1), _dice.real(-1, 1)};
    _host.tiltStick(_dice.oneIn(4) ? PadStick::Right : PadStick::Left, tilt, pad);
}

void Hands::moveFinger(int finger) {
    // A finger that is down moves half the time and is lifted otherwise; one that is up can only
    // go down.
    if (_fingers.contains(finger) && _dice.oneIn(2)) return _host.touchMove(somewhere(), finger);
    toggle(_fingers, finger) ? _host.touchDown(somewhere(), finger) : _host.touchUp(somewhere(), finger);
}

void Hands::togglePad(int pad) {
    toggle(_pads, pad) ? _host.plugPad(pad) : _host.unplugPad(pad);
    // An unplugged pad can send no release, so its buttons are simply forgotten. Otherwise the
    // first toggle after plugging it in again would release a button that was never pressed.
    std::erase_if(_buttons, [pad](const auto& held) { return held.first == pad; });
}

/// A little beyond the edges too: a mouse is dragged out of its window.
Point Hands::somewhere() {
    const PixelSize screen = _host.drawableSize();
    return {screen.width * _dice.real(-0.02, 1.02), screen.height * _dice.real(-0.02, 1.02)};
}

}  // namespace zumlet
