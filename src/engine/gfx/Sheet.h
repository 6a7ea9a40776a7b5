#pragma once

#include <cstdint>
#include <memory>

#include "engine/gfx/Coverage.h"
#include "engine/gfx/GlTexture.h"
#include "engine/gfx/Texture.h"

namespace zumlet {

/// The whole picture behind some textures, and the way to make it again in a new GL context.
class Sheet {
public:
    Sheet(Bitmap bitmap, Texture::Reload reload);
    Sheet(PixelSize size, Texture::Painter painter) : _size(size), _painter(std::move(painter)) {}

    PixelSize size() const { return _size; }

    /// Unlike its address, never that of another sheet of the run, so what was drawn from it is not taken for a later
    /// sheet's pixels.
    std::uint64_t serial() const { return _serial; }

    void dispose();
    bool isDisposed() const { return _disposed; }

    /// The picture in the current context, reloaded if need be. None if it cannot be had.
    GlTexture* onGpu();

    /// For a sheet made without pixels: its rows from `top` down. Should the context change before the last band, the
    /// picture is reloaded whole when it is first drawn.
    void receiveRows(int top, const Bitmap& rows);

    /// What a loader learnt of where the picture can be seen: the pieces it has worked out, and the coverage for any
    /// other area, if it is still needed.
    void learn(KnownPieces known, std::unique_ptr<Coverage> coverage);
    /// The pieces of `area`, in pixels; none if they were not learnt, or once they are forgotten.
    std::vector<TexturePiece> piecesOf(const Rect& area) const;
    void forgetCoverage();

    /// A painted sheet's painter, once in each context; the caller then paints `target`.
    const Texture::Painter* takePaintJob();
    GlTexture& target() { return _texture; }

private:
    bool firstUseInContext();

    PixelSize _size;
    Bitmap _waiting;  ///< Only until there is a renderer.
    Texture::Reload _reload;
    Texture::Painter _painter;
    KnownPieces _known;
    std::unique_ptr<Coverage> _coverage;
    GlTexture _texture;
    int _lastContext = 0;
    bool _disposed = false;
    std::uint64_t _serial = nextSerial();

    static std::uint64_t nextSerial();
};

}  // namespace zumlet
