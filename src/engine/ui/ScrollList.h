#pragma once

#include <optional>
#include <vector>

#include "engine/display/Tweens.h"
#include "engine/ui/ListRow.h"

namespace zumlet::ui {

/// A column of rows behind a window. When they do not fit it shows a scroll bar, and scrolls by drag, fling and wheel.
/// A drag chooses nothing.
class ScrollList : public Container {
public:
    ScrollList(const Theme& theme, const Rect& area);

    /// For the rows added from now on.
    RowStyle style;

    ListRow& addRow(std::string_view text);
    int rowCount() const { return static_cast<int>(_rows.size()); }
    ListRow& row(int index) const { return *_rows[index]; }

    /// Moves and resizes the window.
    void setArea(const Rect& area);

    /// Shrinks all the texts to the size at which the longest fits on one line.
    void matchTextSizes();

    void showScrollBarAlways();

    /// How far the rows have moved up.
    double scrollPosition() const { return _scroll; }

    /// Brings a row as near to the middle of the window as it can get.
    void scrollToRow(int index, double seconds);
    void turnWheel(double notches);

    Rect localBounds() const override { return *clip; }
    Node* hitTest(Point point) override;

private:
    struct Drag {
        int finger = 0;
        double startY = 0;
        bool onBar = false;
        bool scrolling = false;
        double speed = 0;  ///< Of the scroll position, per second.
        double lastMoveTime = 0;
    };

    void onTouch(const Touch& touch);
    void drag(const Touch& touch);
    void fling();

    void layOutRows();
    double contentHeight() const;
    double maxScroll() const;
    void scrollTo(double position, double seconds);
    void showScroll();

    const Theme& _theme;
    Container _content;
    std::vector<ListRow*> _rows;
    NineSlice _barTrack;
    NineSlice _barThumb;
    bool _barAlways = false;
    double _scroll = 0;
    double _target = 0;
    std::optional<Drag> _drag;
    Tweens _glide;
    Connection _touches;
};

}  // namespace zumlet::ui
