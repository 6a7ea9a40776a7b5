/*
 * Keeps a whole number within its limits and draws it between two knobs. Taps and sideways
 * commands both end in stepBy, which clamps, redraws and then calls the listener. At a limit it
 * does none of this, and refresh shows that limit's knob faded.
 */
#include "engine/ui/Stepper.h"

#include <algorithm>
#include <string>

namespace zumlet::ui {
namespace {

constexpr double WIDTH = 230;
constexpr double AT_LIMIT_ALPHA = 0.4;

}  // namespace

Stepper::Stepper(const Theme& theme, int minimum, int maximum, int value, std::function<void(int)> onChange)
    : Control(theme),
      _minimum(minimum),
      _maximum(maximum),
      _value(std::clamp(value, minimum, maximum)),
      _onChange(std::move(onChange)),
      _number(theme) {
    theme.dress(_field, "stepper_field");
    attach(_field);
    attach(_number);
    attach(_minus);
    attach(_plus);
}

double Stepper::preferredWidth(double available) const {
    return std::min(available, WIDTH);
}

bool Stepper::handle(Command command) {
    stepBy(sideways(command));
    // True even when a limit stopped the step, so a sideways command counts as handled either way.
    return sideways(command) != 0;
}

void Stepper::stepBy(int step) {
    const int next = std::clamp(_value + step, _minimum, _maximum);
    // Returning here keeps the listener from hearing of a step that changed nothing.
    if (next == _value) return;
    _value = next;
    refresh();
    if (_onChange) _onChange(_value);
}

void Stepper::refresh() {
    // The touched side is remembered after the finger has gone, so it counts only while the
    // control looks pressed.
    const int pressedSide = look() == Look::Pressed ? _touchedSide : 0;
    _minus.texture = _theme.texture(pressedSide < 0 ? "stepper_minus_pressed" : "stepper_minus");
    _plus.texture = _theme.texture(pressedSide > 0 ? "stepper_plus_pressed" : "stepper_plus");
    _minus.alpha = _value == _minimum ? AT_LIMIT_ALPHA : 1;
    _plus.alpha = _value == _maximum ? AT_LIMIT_ALPHA : 1;

    const double knob = _minus.texture.width();
    _minus.setPosition(0, (_box.height - knob) / 2);
    _plus.setPosition(_box.width - knob, _minus.y);

    const double thickness = _field.texture.height();
    _field.setPosition(knob, (_box.height - thickness) / 2);
    // The minus knob's width stands for both knobs: a box of 230 with knobs of 60 leaves the field
    // 110.
    _field.setSize(_box.width - 2 * knob, thickness);
    _number.setText(std::to_string(_value));
    _number.place(_field.bounds());
}

}  // namespace zumlet::ui
