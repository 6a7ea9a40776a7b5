/*
 * Turns key changes into presses and releases, kept per key code and passed on to the actions
 * bound to that key. The queries add no entry, so a code not seen before reads as not held.
 */
#include "engine/input/Keyboard.h"

#include <algorithm>

namespace zumlet {

void Keyboard::bind(int keyCode, std::string_view action, int channel) {
    Action& target = _actions.findOrAdd(action, channel);
    std::vector<Binding>& bindings = findOrAdd(keyCode).bindings;
    if (std::ranges::find(bindings, &target, &Binding::action) == bindings.end()) bindings.emplace_back(target);
}

bool Keyboard::isHeld(int keyCode) const {
    const auto found = std::ranges::find(_keys, keyCode, &Key::code);
    return found != _keys.end() && found->state.isHeld();
}

bool Keyboard::justPressed(int keyCode) const {
    const auto found = std::ranges::find(_keys, keyCode, &Key::code);
    return found != _keys.end() && found->state.justPressed();
}

Keyboard::Key& Keyboard::findOrAdd(int keyCode) {
    const auto found = std::ranges::find(_keys, keyCode, &Key::code);
    return found != _keys.end() ? *found : _keys.emplace_back(Key{keyCode, {}, {}});
}

void Keyboard::setDown(int keyCode, bool down) {
    Key& key = findOrAdd(keyCode);
    // A repeated down must not count twice, or one release would leave the key held.
    if (key.state.isDown() == down) return;
    down ? key.state.press() : key.state.release();
    for (Binding& binding : key.bindings) binding.setDown(down);
}

void Keyboard::releaseAll() {
    // Each code is already in the list, so `setDown` adds no entry that would upset this loop.
    for (const Key& key : _keys) setDown(key.code, false);
}

}  // namespace zumlet
