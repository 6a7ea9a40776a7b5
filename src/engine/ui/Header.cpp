/*
 * Builds the bar from its skin, a row of drips along its lower edge, a title and up to one
 * reachable button a side. Adding a button places the title again, since its room depends on the
 * buttons' widths.
 */
#include "engine/ui/Header.h"

#include <algorithm>

namespace zumlet::ui {
namespace {

constexpr double MARGIN = 11;
constexpr double BUTTON_HEIGHT = Header::HEIGHT - 2 * MARGIN;
constexpr double WIDEST_BUTTON_SHARE = 0.27;
constexpr double DRIPS_OVERLAP = 4;

}  // namespace

Header::Header(const Theme& theme, double width, std::string_view title)
    : _theme(theme), _width(width), _title(theme, title) {
    theme.dress(_bar, "header");
    _bar.setSize(width, HEIGHT);
    attach(_bar);

    const Texture drips = theme.texture("header_drips");
    // The pieces stand side by side until the width is covered: at 640 wide, pieces of 200 start
    // at 0, 200, 400 and 600, and the last runs past the edge.
    for (double left = 0; drips && left < width; left += drips.width()) {
        auto& piece = add<Image>(drips);
        piece.setPosition(left, HEIGHT - DRIPS_OVERLAP);
        piece.touchable = false;
    }
    attach(_title);
    placeTitle();
}

void Header::addButton(Side side, std::string_view text, std::function<void()> onPress) {
    auto& added = add<PushButton>(_theme, text, std::move(onPress));
    const double width = std::min(added.naturalWidth(BUTTON_HEIGHT), _width * WIDEST_BUTTON_SHARE);
    added.setSize(width, BUTTON_HEIGHT);
    added.setPosition(side == Side::Left ? MARGIN : _width - MARGIN - width, MARGIN);
    (side == Side::Left ? _left : _right) = &added;
    placeTitle();
}

PushButton* Header::button(Side side) const {
    if (!visible) return nullptr;
    return side == Side::Left ? _left : _right;
}

/// In the middle of the bar if it fits there at full size, and otherwise in all the room that the buttons leave.
void Header::placeTitle() {
    const double left = 2 * MARGIN + (_left ? _left->width() : 0);
    const double right = 2 * MARGIN + (_right ? _right->width() : 0);
    // With a width of 640 and one button of 120 at the left, left is 142 and right is 22. The
    // title first gets 142 to 498, centred on the bar; if it wraps or shrinks there, it gets 142
    // to 618.
    const double widest = std::max(left, right);
    _title.place({widest, 0, _width - 2 * widest, HEIGHT});
    if (_title.lineCount() > 1 || _title.shownFontSize() < _title.format.size) {
        _title.place({left, 0, _width - left - right, HEIGHT});
    }
}

}  // namespace zumlet::ui
