/*
 * Keeps the shown screen, the one sliding out and the trail of visits that led here. showScreen
 * records the visit, builds the new screen, gives it the focus if keys or pads are in use and
 * starts the slide. A screen passes from _active to _leaving to _discarded and is freed by a later
 * update, so its own handler may call showScreen.
 */
#include "engine/ui/Navigator.h"

#include <algorithm>
#include <cmath>

#include "engine/runtime/Runtime.h"

namespace zumlet::ui {

Navigator::Navigator(Input& input, std::span<const CommandAction> actions, double width, double transitionSeconds)
    : _commands(input, actions), _width(width), _transitionSeconds(transitionSeconds) {
    _connections.push_back(Runtime::current().frame.connect([this](double seconds) { update(seconds); }));
    listenToDevices();
}

/// The focus is shown to those who can move it: it comes with keys and pads, and goes at a touch.
void Navigator::listenToDevices() {
    HostEvents& events = Runtime::current().events;
    _connections.push_back(events.key.connect([this](const KeyEvent& event) {
        if (event.code != key::DEVICE_BACK) _pointerInUse = false;
    }));
    _connections.push_back(events.padButton.connect([this](int, PadButton, bool) { _pointerInUse = false; }));
    _connections.push_back(events.pointer.connect([this](const PointerEvent& event) {
        if (event.kind != PointerEvent::Kind::Down) return;
        _pointerInUse = true;
        if (takesInput()) _active->hideFocus();
    }));
    _connections.push_back(events.wheel.connect([this](const WheelEvent& event) {
        if (takesInput()) _active->list.turnWheel(event.notches);
    }));
}

void Navigator::addScreen(std::string id, Builder build, Events events) {
    _screens[std::move(id)] = {std::move(build), std::move(events)};
}

void Navigator::showScreen(std::string_view id) {
    const auto found = _screens.find(id);
    if (found == _screens.end()) return;
    const Entry& entry = found->second;
    // This must come before _active is replaced, as it saves the focused row of the screen being
    // left. The trail keeps views of ids, so it gets the map's own key, which stays in place, and
    // not the caller's text.
    const bool returning = recordVisit(found->first);

    _transition.cancelAll();
    _commands.stopRepeating();
    // If a slide was still under way, its old screen goes now, because _leaving is needed for the
    // present one.
    discard(_leaving);
    _leaving = std::exchange(_active, entry.build());
    _active->onEvent = [this, &entry, source = _active.get()](std::string_view event) {
        const auto target = entry.events.find(event);
        // A screen that is sliding out is no longer _active, so its late events lead nowhere. An
        // event without an entry is ignored.
        if (source == _active.get() && target != entry.events.end()) showScreen(target->second);
    };
    attach(*_active);
    _active->initialize();
    // A new visit has row 0 here, and a return has the row that was focused when the player left.
    // NO_ROW is clamped to the first row by focusRow.
    if (!_pointerInUse) _active->showFocus(_trail.back().focusedRow);
    if (_leaving) slide(returning ? -1 : 1);
}

bool Navigator::recordVisit(std::string_view id) {
    if (_active) _trail.back().focusedRow = _active->focusedRow();
    const auto earlier = std::ranges::find(_trail, id, &Visit::id);
    if (earlier == _trail.end()) {
        _trail.push_back({id});
        return false;
    }
    // From a trail of A, B, C, going to A drops B and C. Showing the present screen again drops
    // nothing, but still counts as a return.
    _trail.erase(earlier + 1, _trail.end());
    return true;
}

void Navigator::slide(double direction) {
    _leaving->touchable = false;
    // The start is measured from where the old screen is now, which may be midway in a slide. With
    // it at 200 and a width of 640, the new one starts at 840; both then travel 840 and stay side
    // by side.
    _active->x = _leaving->x + direction * _width;
    _transition.seconds(_transitionSeconds)
        .to(_active->x, 0)
        .to(_leaving->x, -direction * _width)
        .ease(Ease::OutCubic)
        .onUpdate([this] {
            // By whole pixels, so that what the renderer keeps of a screen, such as its texts' shadows, is shown
            // again where it has moved to, not drawn afresh.
            _active->x = std::round(_active->x);
            if (_leaving) _leaving->x = std::round(_leaving->x);
        })
        .onComplete([this] { discard(_leaving); });
}

void Navigator::clearScreen() {
    _transition.cancelAll();
    _trail.clear();
    discard(_leaving);
    discard(_active);
}

void Navigator::discard(std::unique_ptr<Screen>& screen) {
    if (!screen) return;
    screen->removeFromParent();
    _discarded.push_back(std::move(screen));
}

Node* Navigator::hitTest(Point point) {
    Node* const inner = Container::hitTest(point);
    return !inner && _active ? this : inner;
}

void Navigator::update(double seconds) {
    // Freed before any command is handled, so a screen discarded by its own handle lasts until the
    // next frame.
    _discarded.clear();
    if (!takesInput()) return _commands.stopRepeating();
    if (const auto command = _commands.read(seconds, _active->repeatsHeldDirections)) {
        // Back also comes from a device's back key, which does not show that the player has taken
        // up keys or a pad.
        if (*command != Command::Back) _pointerInUse = false;
        _active->handle(*command);
    }
}

bool Navigator::takesInput() const {
    // Hiding the navigator or anything above it, or making it untouchable, silences keys, pads and
    // wheel too.
    for (const Node* node = _active.get(); node; node = node->parent()) {
        if (!node->visible || !node->touchable) return false;
    }
    return _active != nullptr;
}

}  // namespace zumlet::ui
