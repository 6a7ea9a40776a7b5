#pragma once

#include <set>

#include "Dice.h"
#include "engine/testhost/TestHost.h"

namespace zumlet {

/// What the monkey does to the device. Each call is one random act, and what it holds down stays held until a later
/// act lets go. It sends only what a real device could: no lifted finger moves, no unplugged pad speaks.
class Hands {
public:
    enum class Device { Keyboard, Pad, Finger };

    Hands(TestHost& host, Dice& dice) : _host(host), _dice(dice) {}

    /// Any key, button, stick, finger or wheel.
    void fumble();

    /// Pads come and go, and so do the focus, the GL context, the disk and the network.
    void upset();

    /// As a player would with that device: steers, fires and taps, and goes back only out of what covers the game.
    void play(Device device, bool covered);

    /// Walks a menu's rows and works them.
    void browse();

    /// Lets go of everything, and gives the device back its focus, its disk and one pad.
    void calmDown();

private:
    void toggleKey(int code);
    void toggleButton(int pad, PadButton button);
    void tiltStick(int pad);
    void moveFinger(int finger);
    void togglePad(int pad);
    Point somewhere();

    TestHost& _host;
    Dice& _dice;
    std::set<int> _keys;
    std::set<int> _fingers;
    std::set<int> _pads;
    std::set<std::pair<int, PadButton>> _buttons;
};

}  // namespace zumlet
