#pragma once

#include <memory>
#include <vector>

#include "engine/gfx/GlTexture.h"
#include "engine/gfx/Transform.h"

namespace zumlet {

/// Something to draw into, standing for an area of the window: the window itself, or the top left part of a texture.
struct Surface {
    GlTexture* texture = nullptr;
    Rect area;
    double density = 1;  ///< Its pixels per pixel of the window.

    PixelSize size() const;

    /// From the window's pixels to its own.
    Transform toPixels() const { return {density, 0, 0, density, -area.x * density, -area.y * density}; }

    /// From the window's pixels to texture coordinates.
    Transform toUv() const { return Transform{.a = 1.0 / size().width, .d = 1.0 / size().height} * toPixels(); }
};

/// Lends textures to filters for the length of a frame, and frees those that nobody has wanted for a while.
class SurfacePool {
public:
    /// Its pixels are left over from earlier use, and its texture may be larger than the area needs.
    Surface lend(const Rect& area, double density = 1);

    void endFrame();

private:
    struct Entry {
        GlTexture texture;
        int idleFrames = 0;  ///< 0 while it is lent.
    };

    std::vector<std::unique_ptr<Entry>> _entries;
};

}  // namespace zumlet
