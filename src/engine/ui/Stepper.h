#pragma once

#include <functional>

#include "engine/display/Image.h"
#include "engine/ui/Control.h"
#include "engine/ui/Label.h"

namespace zumlet::ui {

/// A whole number between a minus and a plus. Each half of the control takes the taps of its sign.
class Stepper : public Control {
public:
    /// The starting value is held within the range.
    Stepper(const Theme& theme, int minimum, int maximum, int value, std::function<void(int)> onChange = {});

    int value() const { return _value; }

    double preferredWidth(double available) const override;
    bool handle(Command command) override;

private:
    void refresh() override;
    void fingerMoved(Point point, TouchEvent&) override { _touchedSide = sideOf(point); }
    void tapped(Point point) override { stepBy(sideOf(point)); }

    int sideOf(Point point) const { return point.x < _box.width / 2 ? -1 : 1; }
    void stepBy(int step);

    int _minimum;
    int _maximum;
    int _value;
    int _touchedSide = 0;
    std::function<void(int)> _onChange;
    NineSlice _field;
    Label _number;
    Image _minus;
    Image _plus;
};

}  // namespace zumlet::ui
