#pragma once

#include "engine/display/Node.h"

namespace zumlet {

/// Shows a texture, at the texture's size.
class Image : public Node {
public:
    explicit Image(Texture shown = {}) : texture(std::move(shown)) {}

    Texture texture;
    Color color = 0xFFFFFF;  ///< Multiplies the texture.

    Rect localBounds() const override { return {0, 0, texture.width(), texture.height()}; }

protected:
    void drawContent(DrawList& list, const DrawState& state) const override { list.addTexture(texture, state, color); }
};

}  // namespace zumlet
