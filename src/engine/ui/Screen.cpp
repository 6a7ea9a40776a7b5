/*
 * Sends Back to onBackButton and other commands to the focused control first; what that has no use
 * for may move the focus. _focus points at a row or a header button, and focusedRow tells which by
 * comparing it with the rows.
 */
#include "engine/ui/Screen.h"

#include <algorithm>

namespace zumlet::ui {
namespace {

constexpr double FOCUS_SCROLL_SECONDS = 0.4;

}  // namespace

Screen::Screen(const Theme& theme, double width, double height, std::string_view title)
    : header(theme, width, title), list(theme, {0, Header::HEIGHT, width, height - Header::HEIGHT}) {
    attach(list);
    attach(header);
}

void Screen::handle(Command command) {
    if (command == Command::Back) return onBackButton();
    if (_focus && _focus->handle(command)) return;
    if (sideways(command) != 0) return focusHeader(command == Command::Left ? Header::Side::Left : Header::Side::Right);
    // With nothing focused, even Press comes here, and its step of 0 puts the focus on the first
    // row.
    if (downwards(command) != 0 || !_focus) moveFocus(downwards(command));
}

void Screen::moveFocus(int step) {
    const int row = focusedRow();
    const bool inHeader = _focus && row == NO_ROW;
    if (inHeader && step < 0) return;
    // If there is no left button, focusHeader does nothing and the top row keeps the focus.
    if (row == 0 && step < 0) return focusHeader(Header::Side::Left);
    focusRow(row == NO_ROW ? 0 : row + step, FOCUS_SCROLL_SECONDS);
}

void Screen::focusRow(int index, double seconds) {
    // An empty list would give clamp an upper bound of -1, below its lower one, which is
    // undefined.
    if (list.rowCount() == 0) return;
    const int row = std::clamp(index, 0, list.rowCount() - 1);
    focus(&list.row(row));
    list.scrollToRow(row, seconds);
}

void Screen::focusHeader(Header::Side side) {
    if (PushButton* const button = header.button(side)) focus(button);
}

int Screen::focusedRow() const {
    for (int index = 0; index < list.rowCount(); ++index) {
        if (&list.row(index) == _focus) return index;
    }
    return NO_ROW;
}

void Screen::focus(Control* control) {
    if (_focus) _focus->setFocused(false);
    _focus = control;
    if (_focus) _focus->setFocused(true);
}

}  // namespace zumlet::ui
