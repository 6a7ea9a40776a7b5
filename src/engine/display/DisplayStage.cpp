/*
 * Fits a stage of fixed units into the window, centred and in proportion, and maps between the
 * two. `viewport` serves both directions: pointers go from window to stage and drawing from stage
 * to window, so a touch lands on what is seen there.
 */
#include "engine/display/DisplayStage.h"

#include <algorithm>
#include <cmath>

#include "engine/display/BitmapFont.h"

namespace zumlet {

DisplayStage::DisplayStage(double width, double height) : _width(width), _height(height) {}

DisplayStage::~DisplayStage() {
    forgetFonts();
}

void DisplayStage::setStageSize(double width, double height) {
    _width = width;
    _height = height;
}

Rect DisplayStage::viewport() const {
    // Without a window size, the stage's own is used, at a scale of 1.
    if (_window.width <= 0 || _window.height <= 0) return {0, 0, _width, _height};
    // The smaller ratio lets the whole stage fit: 800 by 600 in a window of 1000 by 600 keeps
    // scale 1 and starts at x 100.
    const double scale = std::min(_window.width / _width, _window.height / _height);
    const double width = std::max(1.0, std::round(_width * scale));
    const double height = std::max(1.0, std::round(_height * scale));
    return {std::floor((_window.width - width) / 2), std::floor((_window.height - height) / 2), width, height};
}

Point DisplayStage::windowToStage(Point pixel) const {
    return mapping(viewport(), {0, 0, _width, _height}).apply(pixel);
}

void DisplayStage::queuePointer(const PointerEvent& event) {
    _touches.queue({event.kind, event.id, windowToStage(event.position)});
}

void DisplayStage::collect(DrawList& list) const {
    const Transform toWindow = mapping({0, 0, _width, _height}, viewport());
    list.begin(viewport(), toWindow.a);
    draw(list, {.transform = toWindow, .smooth = smoothing});
}

Node* DisplayStage::hitTest(Point point) {
    // What waits beyond the edge is hidden by the letterbox, and must not be touched through it.
    Node* hit = Rect{0, 0, _width, _height}.contains(point) ? Container::hitTest(point) : nullptr;
    // A miss goes to the stage itself, so the result is never null.
    return hit ? hit : this;
}

}  // namespace zumlet
