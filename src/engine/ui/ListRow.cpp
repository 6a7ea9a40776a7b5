/*
 * Draws a row as a face with an icon, a text and perhaps another control, and has refresh place
 * them all from the present box. Focus, commands and cancelled presses are passed on to the
 * accessory, while a tap on the row itself goes to onChoose.
 */
#include "engine/ui/ListRow.h"

#include <algorithm>

namespace zumlet::ui {
namespace {

constexpr double SIDE_PADDING = 28;
constexpr double SHADOW = 2;  // The skin's face lies this much above the middle of the row.
constexpr double RIM_SHARE = 0.06;
constexpr double ACCESSORY_SHARE = 0.42;
constexpr double ACCESSORY_HEIGHT = 64;
constexpr double ACCESSORY_GAP = 12;

}  // namespace

ListRow::ListRow(const Theme& theme, RowStyle style, std::string_view text)
    : Control(theme), label(theme, text), _style(std::move(style)) {
    label.format = _style.text;
    if (_style.textShadow) label.setFilter(DropShadowFilter{});
    _face.visible = text.find_first_not_of(' ') != std::string_view::npos;  // A blank row is a gap.
    attach(_face);
    attach(_icon);
    attach(label);
}

void ListRow::setIcon(Texture icon, double turn) {
    _icon.texture = std::move(icon);
    _icon.centrePivot();
    _icon.rotation = turn;
    // Back to full size first, so that the scale of an earlier icon does not enter into the height
    // measured below. With a room of 40, an icon 50 high is then scaled to 0.8.
    _icon.setScale(1);
    const double room = _style.height * _style.iconShare;
    if (_icon.height() > room) _icon.setScale(room / _icon.height());
}

void ListRow::setAccessory(Control& control) {
    _accessory = &control;
    attach(control);
    refresh();
}

void ListRow::setFocused(bool focused) {
    Control::setFocused(focused);
    if (_accessory) _accessory->setFocused(focused);
}

bool ListRow::handle(Command command) {
    // The accessory's answer stands even when it is false, which lets Screen::handle move the
    // focus instead.
    if (_accessory) return _accessory->handle(command);
    if (command != Command::Press || !onChoose) return false;
    onChoose();
    return true;
}

void ListRow::tapped(Point) {
    if (onChoose) onChoose();
}

void ListRow::cancelPress() {
    Control::cancelPress();
    // A finger on the accessory is followed there and not by the row, so a list that starts to
    // scroll must reach it through here.
    if (_accessory) _accessory->cancelPress();
}

/// Icons are seldom shown at their own size, and must look clean even where the stage does not smooth.
void ListRow::drawContent(DrawList& list, const DrawState& state) const {
    DrawState smoothed = state;
    smoothed.smooth = true;
    Control::drawContent(list, smoothed);
}

void ListRow::refresh() {
    const Look resting = isFocused() ? Look::Focused : Look::Normal;
    // Without onChoose a tap does nothing, so the row does not look pressed either.
    _theme.dress(_face, _style.skin, onChoose ? look() : resting);
    _face.setSize(_box.width, _box.height);

    const double middle = (_box.height - SHADOW) / 2;
    _icon.setPosition(_style.iconCentre, middle);

    const double textLeft = std::max(_style.textLeft, SIDE_PADDING);
    double textRight = _box.width - (_style.text.hAlign == HAlign::Centre ? textLeft : SIDE_PADDING);
    if (_accessory) {
        // In a row 600 wide with a text aligned left, textRight starts at 572 and the accessory is
        // offered 252. If it takes 200, it stands at 372 and the text ends at 360, a gap of 12
        // before it.
        const double width = _accessory->preferredWidth(_box.width * ACCESSORY_SHARE);
        _accessory->setSize(width, ACCESSORY_HEIGHT);
        _accessory->setPosition(textRight - width, middle - ACCESSORY_HEIGHT / 2);
        textRight -= width + ACCESSORY_GAP;
    }
    const double textHeight = _box.height * (1 - 2 * RIM_SHARE);
    label.place({textLeft, middle - textHeight / 2, textRight - textLeft, textHeight});
}

}  // namespace zumlet::ui
