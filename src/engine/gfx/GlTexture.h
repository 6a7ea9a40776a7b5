#pragma once

#include <cstddef>
#include <cstdint>

#include "engine/gfx/Bitmap.h"
#include "engine/runtime/Geometry.h"

namespace zumlet {

/// What the renderer knows of the current GL context. GL names mean something only in the context that made them, so
/// whatever holds one also remembers that context's serial number.
struct GlContext {
    int serial = 0;  ///< 0 while there is no renderer.
    bool astc = false;
    /// A pass that was queued behind another keeps its textures alive, deleted or not, until that happens again: the
    /// renderer keeps each pass it has made, and takes the first that is idle, so a pass made in a busy moment goes on
    /// holding what it drew, a stage's atlases as well, until another such moment.
    bool hoardsTextures = false;
    /// Pictures and layers are kept blue first. The software renderer draws plain and evenly tinted pictures of that
    /// order into a target of that order on a fast path of its own, several times faster than any other.
    bool bgra = false;
    /// The most quads that one draw call may hold, or 0 for any number. The software renderer finds the upright
    /// rectangles of its fast path only in pairs of triangles that reach it together, and cuts a longer draw where
    /// it must, between two triangles of a quad as often as not.
    int quadsPerDraw = 0;
    /// The processor recolours a layer's pixels itself faster than the renderer shades them off its fast path: read
    /// back, recoloured and sent again, they are then shown on it.
    bool recoloursFaster = false;

    static const GlContext& current() { return _current; }
    static void open();
    static void close() { _current = {}; }

private:
    static GlContext _current;
};

enum class Sampling { Nearest, Smooth, SmoothRepeating };

/// Owns one GL texture, and a framebuffer if it is drawn into. It lets go of them quietly when their context is gone.
class GlTexture {
public:
    GlTexture() = default;
    GlTexture(const GlTexture&) = delete;
    GlTexture& operator=(const GlTexture&) = delete;
    ~GlTexture() { release(); }

    /// Logs it and stays empty if the GPU cannot take the picture.
    void upload(const Bitmap& bitmap);

    /// With undefined pixels, to be filled by `uploadRows`.
    void reserve(PixelSize size);
    /// Rows from `top` down, as wide as the texture. Logs it and lets go of the texture if the GPU refuses them.
    void uploadRows(int top, const Bitmap& rows);

    /// With undefined pixels, to be drawn into.
    void allocate(PixelSize size);
    void release();

    bool exists() const { return _name != 0 && _context == GlContext::current().serial; }

    /// Once the window's frame has been shown: has a renderer that hoards textures let go of those deleted since the
    /// last time, if the pictures among them come to much. It clears the window's back buffer, which the next frame
    /// paints whole.
    static void freeHoarded();
    PixelSize size() const { return _size; }

    /// A box of what was drawn into it, rows from `top` down, each pixel a word in the order that it keeps them (see
    /// `GlContext::bgra`). Waits for the drawing, and leaves the texture's framebuffer bound. Returns false, and logs
    /// it, if the GPU cannot hand them back.
    bool readBox(int left, int top, int width, int height, std::uint32_t* pixels);
    /// Replaces a box of its pixels with words of that order, and leaves the texture bound.
    void writeBox(int left, int top, int width, int height, const std::uint32_t* pixels);

    void bind(Sampling sampling);
    void bindAsTarget();

private:
    void create(PixelSize size);

    unsigned _name = 0;
    unsigned _framebuffer = 0;
    int _context = 0;
    PixelSize _size;
    Sampling _sampling = Sampling::Smooth;

    static std::size_t _releasedBytes;
};

}  // namespace zumlet
