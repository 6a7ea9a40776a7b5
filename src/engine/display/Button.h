#pragma once

#include "engine/display/Container.h"
#include "engine/display/Image.h"
#include "engine/display/TextField.h"

namespace zumlet {

/// A picture with an optional text, which shrinks a little while pressed and is triggered when released. A finger that
/// slides well away before it lifts triggers nothing.
class Button : public Container {
public:
    explicit Button(Texture texture = {}, std::string_view text = {});

    Signal<> triggered;

    /// The label's box becomes the size of the new picture.
    void setTexture(Texture texture);

    /// Covers the picture, centred and shrinking to fit, until told otherwise.
    TextField& label() { return _label; }
    const TextField& label() const { return _label; }

    bool isDown() const { return _down; }

    /// The picture's.
    Rect localBounds() const override { return _picture.localBounds(); }
    /// Hit as a whole, never in its parts.
    Node* hitTest(Point point) override { return Node::hitTest(point); }  // NOLINT(bugprone-parent-virtual-call)

private:
    void onTouch(const TouchEvent& event);
    void setDown(bool down);

    Container _face;
    Image _picture;
    TextField _label;
    bool _down = false;
    Connection _touch;
};

}  // namespace zumlet
