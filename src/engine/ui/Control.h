#pragma once

#include "engine/display/Container.h"
#include "engine/ui/Command.h"
#include "engine/ui/Theme.h"

namespace zumlet::ui {

/// A box that the player operates. It follows one finger from the moment it lands, and is tapped when that finger lifts
/// inside it. Whoever holds the control gives it its size and the focus.
class Control : public Container {
public:
    explicit Control(const Theme& theme);

    void setSize(double width, double height);
    Rect localBounds() const override { return _box; }

    /// How much of the room on offer it wants.
    virtual double preferredWidth(double available) const { return available; }

    bool isFocused() const { return _focused; }
    virtual void setFocused(bool focused);

    /// False if the command means nothing to it.
    virtual bool handle(Command /*command*/) { return false; }

    /// Lets go of the finger without a tap.
    virtual void cancelPress();

    Node* hitTest(Point point) override;

protected:
    /// Places and dresses its parts for the present size, look and value.
    virtual void refresh() = 0;

    // Points are in the control's own space.
    virtual void fingerMoved(Point /*point*/, TouchEvent& /*event*/) {}
    virtual void fingerLifted() {}
    virtual void tapped(Point /*point*/) {}

    Look look() const { return _pressed ? Look::Pressed : _focused ? Look::Focused : Look::Normal; }
    bool hasFinger() const { return _finger.has_value(); }

    const Theme& _theme;
    Rect _box;

private:
    void onTouch(TouchEvent& event);
    void follow(const Touch& touch, TouchEvent& event);

    bool _focused = false;
    bool _pressed = false;
    std::optional<int> _finger;
    Connection _touches;
};

}  // namespace zumlet::ui
