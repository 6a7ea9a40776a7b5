#pragma once

#include "engine/display/Node.h"

namespace zumlet {

/// A texture stretched to any size with its corners unchanged. `centre` is the part of the texture that stretches both
/// ways. Where the size is too small for the corners, they shrink.
class NineSlice : public Node {
public:
    explicit NineSlice(Texture shown = {}, Rect stretched = {});

    Texture texture;
    Rect centre;
    Color color = 0xFFFFFF;

    /// At first the texture's.
    void setSize(double width, double height);

    Rect localBounds() const override { return {0, 0, _width, _height}; }

protected:
    void drawContent(DrawList& list, const DrawState& state) const override;

private:
    double _width;
    double _height;
};

}  // namespace zumlet
