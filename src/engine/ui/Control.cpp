/*
 * Turns touches on a box into a press that follows one finger. hitTest settles whether the control
 * or one inside it is the target, onTouch picks the finger, and follow updates the look through
 * refresh and calls the hooks of the derived class.
 */
#include "engine/ui/Control.h"

namespace zumlet::ui {

Control::Control(const Theme& theme)
    : _theme(theme), _touches(touched.connect([this](TouchEvent& event) { onTouch(event); })) {}

void Control::setSize(double width, double height) {
    _box = {0, 0, width, height};
    refresh();
}

void Control::setFocused(bool focused) {
    _focused = focused;
    refresh();
}

void Control::cancelPress() {
    if (!_finger) return;
    _finger.reset();
    _pressed = false;
    refresh();
}

/// Only a control inside it can take a touch away from it: its pictures and texts are part of it.
Node* Control::hitTest(Point point) {
    if (!visible || !touchable || !_box.contains(point)) return nullptr;
    Node* const inner = Container::hitTest(point);
    return dynamic_cast<Control*>(inner) ? inner : this;
}

void Control::onTouch(TouchEvent& event) {
    if (event.target != this) return;
    for (const Touch& touch : event.touches) {
        if (!_finger && touch.phase == TouchPhase::Began) _finger = touch.id;
        // After cancelPress _finger is empty and matches no id, so the same finger is ignored
        // until it lands again.
        if (_finger == touch.id) return follow(touch, event);
    }
}

void Control::follow(const Touch& touch, TouchEvent& event) {
    const Point point = stageToLocal(touch.position);
    if (touch.phase == TouchPhase::Ended) {
        // The finger is let go before the hooks run, so hasFinger is already false in fingerLifted
        // and tapped.
        cancelPress();
        fingerLifted();
        if (!touch.cancelled && _box.contains(point)) tapped(point);
        return;
    }
    _pressed = _box.contains(point);
    fingerMoved(point, event);
    refresh();
}

}  // namespace zumlet::ui
