/*
 * Draws a filled rectangle from its own origin. The same box serves for drawing and for
 * `localBounds`, so what is seen and what the inherited hit test accepts agree.
 */
#pragma once

#include "engine/display/Node.h"

namespace zumlet {

/// A rectangle of one colour.
class Quad : public Node {
public:
    explicit Quad(double width = 0, double height = 0, Color fill = 0xFFFFFF)
        : color(fill), _width(width), _height(height) {}

    Color color;

    /// Its size before scaling.
    void setSize(double width, double height) {
        // Nothing else needs updating, since the bounds are computed from these two on each call.
        _width = width;
        _height = height;
    }

    Rect localBounds() const override { return {0, 0, _width, _height}; }

protected:
    void drawContent(DrawList& list, const DrawState& state) const override {
        list.addRectangle(localBounds(), state, color);
    }

private:
    double _width;
    double _height;
};

}  // namespace zumlet
