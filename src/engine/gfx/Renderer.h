#pragma once

#include <memory>

#include "engine/gfx/Bitmap.h"
#include "engine/gfx/Color.h"
#include "engine/runtime/Geometry.h"

namespace zumlet {

class DrawList;

/// Draws a frame's `DrawList` with the current GL context, which must outlive it. There is one at a time; while it
/// lives, new textures go straight to the GPU.
class Renderer {
public:
    Renderer();
    ~Renderer();

    /// Fills the window: `background` behind the list's viewport, black around it.
    void draw(const DrawList& list, PixelSize window, Color background = 0x000000);

    /// Forgets all that lived in the lost context. Textures come back as they are next drawn.
    void contextRestored();

    /// Frees at once the surfaces that filters have left behind, which are otherwise kept for a while.
    void releaseSurfaces();

    bool supportsAstc() const;
    /// The order of the pixels that pictures are best decoded into: `Rgba` or `Bgra`.
    PixelFormat pixelOrder() const;

    /// Of the last frame, filters included.
    int drawCalls() const;

    /// What was last drawn, as opaque RGBA. Call it before the host presents the frame.
    Bitmap readPixels(PixelSize window) const;

private:
    class Context;

    std::unique_ptr<Context> _context;
};

}  // namespace zumlet
