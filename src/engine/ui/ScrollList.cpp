/*
 * Stacks rows in a _content node that moves behind a clipped window. Drags, the wheel and the
 * focus all end in scrollTo, which clamps the target and either jumps there or lets _glide carry
 * _scroll to it; showScroll turns _scroll into the content's offset and the thumb's place. _drag
 * holds the state of one finger from landing to lifting.
 */
#include "engine/ui/ScrollList.h"

#include <algorithm>
#include <cmath>

#include "engine/runtime/Runtime.h"

namespace zumlet::ui {
namespace {

constexpr double SIDE_MARGIN_SHARE = 0.04;
constexpr double TOP_PADDING = 16;
constexpr double BOTTOM_PADDING = 2;
constexpr double BAR_MARGIN = 28;

constexpr double DRAG_THRESHOLD = 12;
constexpr double FLING_REST_SECONDS = 0.1;  // A finger that has rested this long lets go without a fling.
constexpr double FLING_SECONDS = 1;
constexpr double FLING_REACH_SECONDS = 0.15;
constexpr double WHEEL_SECONDS = 0.3;

}  // namespace

ScrollList::ScrollList(const Theme& theme, const Rect& area) : _theme(theme) {
    theme.dress(_barTrack, "scroll_track");
    theme.dress(_barThumb, "scroll_thumb");
    attach(_content);
    attach(_barTrack);
    attach(_barThumb);
    // Comes after the bar is dressed, because layOutRows reads the width of the track's texture,
    // and sets clip, which the layout reads.
    setArea(area);
    _touches = touched.connect([this](TouchEvent& event) {
        for (const Touch& touch : event.touches) onTouch(touch);
    });
}

ListRow& ScrollList::addRow(std::string_view text) {
    _rows.push_back(&_content.add<ListRow>(_theme, style, text));
    // Just the height matters here: layOutRows keeps it and sets the width.
    _rows.back()->setSize(0, style.height);
    layOutRows();
    return *_rows.back();
}

void ScrollList::setArea(const Rect& area) {
    setPosition(area.x, area.y);
    clip = Rect{0, 0, area.width, area.height};
    layOutRows();
}

void ScrollList::layOutRows() {
    const double margin = std::round(clip->width * SIDE_MARGIN_SHARE);
    // A short list floats towards the middle of its window, by a row at most.
    double spare = clip->height - TOP_PADDING - BOTTOM_PADDING;
    for (const ListRow* const each : _rows) spare -= each->height();
    // Three rows of 100 in a window of 600 leave 282 spare; half is 141, cut to one row, so the
    // first starts at 116. Rows that overflow make spare negative, and the first starts at 16.
    double top = TOP_PADDING + std::clamp(spare / 2, 0.0, style.height);
    for (ListRow* const each : _rows) {
        each->setPosition(margin, std::round(top));
        each->setSize(clip->width - 2 * margin, each->height());
        top += each->height();
    }
    // Centres the track in the right margin: with a width of 640, a margin of 26 and a track of
    // 10, it starts at 622.
    _barTrack.setPosition(clip->width - (margin + _barTrack.texture.width()) / 2, BAR_MARGIN);
    _barTrack.setSize(_barTrack.texture.width(), clip->height - 2 * BAR_MARGIN);
    showScroll();
}

void ScrollList::matchTextSizes() {
    // The size is carried from row to row and goes down as texts need it, so each label is tried
    // at what the earlier ones could bear. The last loop then gives the final size to them all.
    double size = style.text.size;
    for (ListRow* const each : _rows) {
        Label& label = each->label;
        label.format.size = size;
        while (label.lineCount() > 1 && label.format.size > 1) label.format.size = label.shownFontSize() - 1;
        size = label.shownFontSize();
    }
    for (ListRow* const each : _rows) each->label.format.size = size;
}

void ScrollList::showScrollBarAlways() {
    _barAlways = true;
    showScroll();
}

double ScrollList::contentHeight() const {
    return (_rows.empty() ? TOP_PADDING : _rows.back()->bounds().bottom()) + BOTTOM_PADDING;
}

double ScrollList::maxScroll() const {
    return std::max(0.0, contentHeight() - clip->height);
}

void ScrollList::scrollToRow(int index, double seconds) {
    scrollTo(row(index).bounds().centre().y - clip->height / 2, seconds);
}

void ScrollList::turnWheel(double notches) {
    // Counts from _target and not from _scroll, so that quick notches add up while a glide is
    // still on its way.
    scrollTo(_target - notches * style.height, WHEEL_SECONDS);
}

void ScrollList::scrollTo(double position, double seconds) {
    // A glide left running would go on changing _scroll after the new position is set.
    _glide.cancelAll();
    _target = std::clamp(position, 0.0, maxScroll());
    if (seconds > 0) {
        _glide.seconds(seconds).to(_scroll, _target).onUpdate([this] { showScroll(); });
    } else {
        _scroll = _target;
        showScroll();
    }
}

void ScrollList::showScroll() {
    _content.y = -std::round(_scroll);
    const bool overflows = maxScroll() > 0;
    _barTrack.visible = _barThumb.visible = overflows || _barAlways;

    const double trackLength = _barTrack.height();
    // With a window of 600, a content of 1200 and a track of 544, the thumb is 272 long. At a
    // scroll of 300 out of 600 it stands 136 down the track.
    const double thumbLength = trackLength * std::min(1.0, clip->height / contentHeight());
    const double share = overflows ? _scroll / maxScroll() : 0;
    _barThumb.setSize(_barTrack.width(), thumbLength);
    _barThumb.setPosition(_barTrack.x, _barTrack.y + share * (trackLength - thumbLength));
}

Node* ScrollList::hitTest(Point point) {
    if (!visible || !touchable || !clip->contains(point)) return nullptr;
    Node* const inner = Container::hitTest(point);
    return inner ? inner : this;
}

void ScrollList::onTouch(const Touch& touch) {
    if (touch.phase == TouchPhase::Began && !_drag) {
        const bool onBar = !_rows.empty() && stageToLocal(touch.position).x > _rows.back()->bounds().right();
        _drag = Drag{.finger = touch.id, .startY = touch.position.y, .onBar = onBar};
        // Stops a glide where it is, so that a finger catches a moving list.
        scrollTo(_scroll, 0);
    }
    if (!_drag || _drag->finger != touch.id) return;
    if (touch.phase == TouchPhase::Moved) drag(touch);
    if (touch.phase == TouchPhase::Ended) {
        // fling reads _drag, so the reset must wait until after it.
        fling();
        _drag.reset();
    }
}

void ScrollList::drag(const Touch& touch) {
    if (!_drag->scrolling) {
        // Until the finger has gone 12 from its start, or if there is nothing to scroll, the rows
        // keep their press and can still be tapped.
        if (maxScroll() == 0 || std::abs(touch.position.y - _drag->startY) < DRAG_THRESHOLD) return;
        _drag->scrolling = true;
        for (ListRow* const each : _rows) each->cancelPress();
    }
    // The rows follow the finger; the scroll bar's thumb does too, which moves the rows the other way.
    const bool onBar = _drag->onBar;
    // On the bar the step is scaled up so that the thumb keeps up with the finger: if the content
    // is twice as long as the track, a move of 10 scrolls by 20.
    const double step = onBar ? touch.movement().y * contentHeight() / _barTrack.height() : -touch.movement().y;
    const Runtime& runtime = Runtime::current();
    // The step of one frame becomes a speed per second: 10 at 60 frames gives 600, which fling
    // turns into a reach of 90. On the bar it is 0, so the list stays where the finger left it.
    _drag->speed = onBar ? 0 : step * runtime.frameRate();
    _drag->lastMoveTime = runtime.now();
    scrollTo(_scroll + step, 0);
}

void ScrollList::fling() {
    if (!_drag->scrolling || Runtime::current().now() - _drag->lastMoveTime > FLING_REST_SECONDS) return;
    scrollTo(_scroll + _drag->speed * FLING_REACH_SECONDS, FLING_SECONDS);
}

}  // namespace zumlet::ui
