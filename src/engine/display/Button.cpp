/*
 * Turns touches into a pressed look and a trigger. Each event works out afresh whether the finger
 * still holds the button, so one that strays and comes back presses it again. The picture and
 * label sit together in `_face`, which alone is scaled, leaving the button's own transform to its
 * user.
 */
#include "engine/display/Button.h"

namespace zumlet {
namespace {

constexpr double PRESSED_SCALE = 0.92;

/// How far beyond its edge, in stage units, a finger may stray and still hold the button.
constexpr double STRAY = 50;

}  // namespace

Button::Button(Texture texture, std::string_view text)
    : _label(0, 0, text, {.fit = TextFit::Shrink}),
      _touch(touched.connect([this](const TouchEvent& event) { onTouch(event); })) {
    attach(_face);
    _face.attach(_picture);
    _face.attach(_label);
    setTexture(std::move(texture));
}

void Button::setTexture(Texture texture) {
    _label.setSize(texture.width(), texture.height());
    // With pivot and position both at the middle, say 100, 40 for a picture of 200 by 80, the face
    // shrinks towards its centre and lies at the origin when unscaled.
    _face.pivotX = _face.x = texture.width() / 2;
    _face.pivotY = _face.y = texture.height() / 2;
    _picture.texture = std::move(texture);
}

void Button::onTouch(const TouchEvent& event) {
    const Touch& touch = event.touches.front();
    const Rect area = stageTransform().apply(localBounds());
    const Rect reach{area.x - STRAY, area.y - STRAY, area.width + 2 * STRAY, area.height + 2 * STRAY};
    const bool held = !touch.cancelled && visible && touchable && reach.contains(touch.position);
    const bool released = touch.phase == TouchPhase::Ended;
    setDown(held && !released);
    // Comes after `setDown`, so listeners find the button already up.
    if (held && released) triggered.emit();
}

void Button::setDown(bool down) {
    _down = down;
    _face.setScale(down ? PRESSED_SCALE : 1);
}

}  // namespace zumlet
