/*
 * Routes the host's pad events, by id, to the connected pads, and answers queries over all of
 * them. Plugging in adds a pad to the owning deque and to the connected list; unplugging takes it
 * off the list alone, so an id that returns gets a new pad.
 */
#include "engine/input/GamePadManager.h"

#include <algorithm>

#include "engine/runtime/Runtime.h"

namespace zumlet {

GamePadManager::GamePadManager(Runtime& runtime, Actions& actions) : _runtime(runtime) {
    HostEvents& events = runtime.events;
    _hostEvents.push_back(events.padAdded.connect([this, &actions](int id) {
        if (connectedPad(id)) return;
        // A deque does not move its elements when it grows at the end, so pointers to earlier pads
        // stay good.
        GamePad& pad = _pads.emplace_back(actions, id);
        _connected.push_back(&pad);
        _added.emit(pad);
    }));
    _hostEvents.push_back(events.padRemoved.connect([this](int id) { unplug(id); }));
    _hostEvents.push_back(
        events.padButton.connect([this](int id, PadButton button, bool down) { setDown(id, button, down); }));
    _hostEvents.push_back(events.padStick.connect([this](int id, PadStick stick, Point tilt) {
        // While the game is stopped, a stick report counts as centred, which lets go of held
        // directions.
        if (GamePad* pad = connectedPad(id)) pad->setTilt(stick, _runtime.isRunning() ? tilt : Point{});
    }));
}

Connection GamePadManager::onPadAdded(const std::function<void(GamePad&)>& listener) {
    for (GamePad* pad : _connected) listener(*pad);
    return _added.connect(listener);
}

bool GamePadManager::isHeld(PadButton button) const {
    return std::ranges::any_of(_connected, [button](const GamePad* pad) { return pad->at(button).state.isHeld(); });
}

bool GamePadManager::justPressed(PadButton button) const {
    return std::ranges::any_of(_connected,
                               [button](const GamePad* pad) { return pad->at(button).state.justPressed(); });
}

GamePad* GamePadManager::connectedPad(int id) {
    const auto found = std::ranges::find(_connected, id, &GamePad::_id);
    return found != _connected.end() ? *found : nullptr;
}

void GamePadManager::unplug(int id) {
    GamePad* pad = connectedPad(id);
    if (!pad) return;
    // Once off the list, the pad gets no more events that could release its actions.
    pad->releaseAll();
    std::erase(_connected, pad);
}

void GamePadManager::setDown(int id, PadButton button, bool down) {
    GamePad* pad = connectedPad(id);
    // Releases pass even while the game is stopped, so a button held at that moment does not
    // stick.
    if (!pad || (down && !_runtime.isRunning())) return;
    bool taken = false;
    if (down) _pressing.emit(button, taken);
    // A taken press leaves the button up on the pad, so its later release is ignored as no change.
    if (!taken) pad->setDown(button, down);
}

void GamePadManager::releaseAll() {
    for (GamePad* pad : _connected) pad->releaseAll();
}

void GamePadManager::forEachButton(void (PressState::*step)()) {
    for (GamePad* pad : _connected) {
        for (GamePad::Button& button : pad->_buttons) (button.state.*step)();
    }
}

}  // namespace zumlet
