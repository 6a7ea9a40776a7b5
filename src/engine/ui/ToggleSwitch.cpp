/*
 * Holds an on or off state and slides a thumb across to show it. Taps and commands both go to
 * turn, which changes the state at once, starts the slide, redraws and tells the listener last.
 * The track and label switch immediately, while the thumb follows _thumbShare as the tween updates
 * it.
 */
#include "engine/ui/ToggleSwitch.h"

#include <algorithm>

namespace zumlet::ui {
namespace {

constexpr double WIDTH = 156;
constexpr double LABEL_SIZE = 34;
constexpr double LABEL_INSET = 14;
constexpr double SLIDE_SECONDS = 0.25;

}  // namespace

ToggleSwitch::ToggleSwitch(const Theme& theme, bool on, std::function<void(bool)> onChange)
    : Control(theme), _on(on), _thumbShare(on ? 1 : 0), _onChange(std::move(onChange)), _label(theme) {
    _label.format.size = LABEL_SIZE;
    attach(_track);
    attach(_label);
    attach(_thumb);
}

double ToggleSwitch::preferredWidth(double available) const {
    return std::min(available, WIDTH);
}

bool ToggleSwitch::handle(Command command) {
    if (command != Command::Press && sideways(command) == 0) return false;
    // Right when already on, or left when already off, changes nothing in turn but still counts as
    // handled.
    turn(command == Command::Press ? !_on : command == Command::Right);
    return true;
}

void ToggleSwitch::turn(bool on) {
    if (on == _on) return;
    _on = on;
    _slide.seconds(SLIDE_SECONDS).to(_thumbShare, on ? 1 : 0).onUpdate([this] { placeThumb(); });
    refresh();
    _onChange(on);
}

void ToggleSwitch::refresh() {
    _theme.dress(_track, _on ? "toggle_on" : "toggle_off");
    const double thickness = _track.texture.height();
    _track.y = (_box.height - thickness) / 2;
    _track.setSize(_box.width, thickness);

    _thumb.texture = _theme.texture("thumb", look());
    // Uses the share the slide has reached, so a redraw halfway does not make the thumb jump to
    // its end.
    placeThumb();

    const double thumbWidth = _thumb.texture.width();
    _label.setText(_on ? _theme.switchOnText : _theme.switchOffText);
    _label.format.color = _on ? _theme.selectedTextColor : _theme.textColor;
    // The label takes the room beside the resting thumb. In a box of 156 with a thumb of 50 it is
    // 92 wide, from 14 to 106 when on and from 50 to 142 when off.
    _label.place({_on ? LABEL_INSET : thumbWidth, _track.y, _box.width - thumbWidth - LABEL_INSET, thickness});
}

void ToggleSwitch::placeThumb() {
    _thumb.setPosition(_thumbShare * (_box.width - _thumb.texture.width()),
                       (_box.height - _thumb.texture.height()) / 2);
}

}  // namespace zumlet::ui
