/*
 * Turns sideways commands and finger positions into a value, and lays out the thumb, track and
 * fill to show it. Both inputs go through moveTo, which snaps, clamps and redraws, and then
 * through report, which calls the listener if the value differs from the last one told. A key
 * reports at once; a drag does so as it moves or when the finger lifts, by the chosen mode.
 */
#include "engine/ui/Slider.h"

#include <algorithm>
#include <cmath>

namespace zumlet::ui {
namespace {

constexpr double TRACK_INSET = 12;

/// Three steps of 0.1 make 0.30000000000000004, which nobody wants to read or store.
double tidied(double value) {
    constexpr double PRECISION = 1e9;
    return std::round(value * PRECISION) / PRECISION;
}

}  // namespace

Slider::Slider(const Theme& theme, Range range, double value, Reports reports, std::function<void(double)> onChange)
    : Control(theme),
      _range(range),
      _value(std::clamp(value, range.minimum, range.maximum)),
      _reported(_value),
      _reports(reports),
      _onChange(std::move(onChange)) {
    theme.dress(_track, "slider_track");
    theme.dress(_fill, "slider_fill");
    attach(_track);
    attach(_fill);
    attach(_thumb);
}

bool Slider::handle(Command command) {
    if (sideways(command) == 0) return false;
    moveTo(_value + sideways(command) * _range.keyStep);
    report();
    return true;
}

void Slider::fingerMoved(Point point, TouchEvent& event) {
    event.stop();  // The finger is the slider's: a list around it must not scroll.
    // Puts the thumb's centre under the finger: with a box 200 wide and a thumb of 40, x = 100
    // gives (100 - 20) / 160 = 0.5. Beyond the ends the share leaves 0 to 1, and the clamp in
    // moveTo brings the value back.
    const double share = (point.x - _thumb.texture.width() / 2) / travel();
    moveTo(std::lerp(_range.minimum, _range.maximum, share));
    if (_reports == Reports::WhileDragging) report();
}

void Slider::moveTo(double wanted) {
    const double steps = std::round((wanted - _range.minimum) / _range.step);
    // Clamped after snapping, since rounding can pass the maximum: from 0 to 1 by 0.35, a wanted 1
    // becomes 3 steps, or 1.05, and is held at 1.
    _value = std::clamp(tidied(_range.minimum + steps * _range.step), _range.minimum, _range.maximum);
    refresh();
}

void Slider::report() {
    // A drag reported on release that ends where it began tells the listener nothing.
    if (_value == _reported) return;
    _reported = _value;
    _onChange(_value);
}

void Slider::refresh() {
    _thumb.texture = _theme.texture("thumb", hasFinger() ? Look::Pressed : look());
    const double share = (_value - _range.minimum) / (_range.maximum - _range.minimum);
    _thumb.setPosition(share * travel(), (_box.height - _thumb.texture.height()) / 2);

    const double thickness = _track.texture.height();
    _track.setPosition(TRACK_INSET, (_box.height - thickness) / 2);
    _track.setSize(_box.width - 2 * TRACK_INSET, thickness);
    _fill.setPosition(_track.x, _track.y);
    // The fill ends one inset short of the thumb's right edge, so at the maximum it is just as
    // wide as the track.
    _fill.setSize(_thumb.bounds().right() - 2 * TRACK_INSET, thickness);
}

}  // namespace zumlet::ui
