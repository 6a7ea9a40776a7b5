/*
 * Runs one action for both a tap and Press, and places its face, text and arrow anew in refresh.
 * naturalWidth and refresh share letterSize, so the width measured beforehand suits the letters
 * drawn later.
 */
#include "engine/ui/PushButton.h"

#include <algorithm>

namespace zumlet::ui {
namespace {

constexpr double SIDE_PADDING = 22;
constexpr double RIM = 4;  // The face stands this much above its shadow, and sinks onto it when pressed.
constexpr double SHARE_OF_HEIGHT = 0.6;
constexpr double SHARE_OF_FONT_SIZE = 0.75;

double letterSize(const Theme& theme, double height) {
    return std::min(theme.getFontSize() * SHARE_OF_FONT_SIZE, height * SHARE_OF_HEIGHT);
}

}  // namespace

PushButton::PushButton(const Theme& theme, std::string_view text, std::function<void()> onPress)
    : Control(theme), _label(theme, text), _arrow(theme.texture("arrow_right")), _onPress(std::move(onPress)) {
    _arrow.centrePivot();
    attach(_face);
    attach(_label);
    if (text.empty()) attach(_arrow);
}

double PushButton::naturalWidth(double height) const {
    TextFormat format = _label.format;
    format.size = letterSize(_theme, height);
    format.fit = TextFit::GrowBoth;
    // A text 100 wide gives 152; refresh takes off 44 for the sides, which leaves the label 108.
    return TextField(0, 0, _label.text(), format).width() + 2 * (SIDE_PADDING + RIM);
}

bool PushButton::handle(Command command) {
    if (command != Command::Press) return false;
    // The action must not be empty, as calling an empty std::function throws.
    _onPress();
    return true;
}

void PushButton::refresh() {
    _theme.dress(_face, "button", look());
    _face.setSize(_box.width, _box.height);
    const double sunk = look() == Look::Pressed ? RIM : 0;
    // At a height of 66 the front is 54 high: it runs from 4 to 58 at rest and from 8 to 62 when
    // pressed.
    const Rect front{SIDE_PADDING, RIM + sunk, _box.width - 2 * SIDE_PADDING, _box.height - 3 * RIM};
    _label.format.size = letterSize(_theme, _box.height);
    _label.place(front);
    _arrow.setPosition(front.centre().x, front.centre().y);
}

}  // namespace zumlet::ui
