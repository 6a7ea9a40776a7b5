/*
 * Brings a picture to the GPU once per GL context, from waiting pixels, a reload function, rows
 * that arrive piecemeal or a painter. onGpu() and takePaintJob() share one record of the last
 * context used, so whichever claims a context first must do the work.
 */
#include "engine/gfx/Sheet.h"

#include <atomic>
#include <utility>

namespace zumlet {

Sheet::Sheet(Bitmap bitmap, Texture::Reload reload)
    : _size{bitmap.width, bitmap.height}, _waiting(std::move(bitmap)), _reload(std::move(reload)) {
    if (_waiting.hasPixels()) onGpu();
}

void Sheet::learn(KnownPieces known, std::unique_ptr<Coverage> coverage) {
    _known = std::move(known);
    _coverage = std::move(coverage);
}

std::vector<TexturePiece> Sheet::piecesOf(const Rect& area) const {
    if (const auto* pieces = _known.find(area)) return *pieces;
    return _coverage ? _coverage->piecesOf(area) : std::vector<TexturePiece>{};
}

void Sheet::forgetCoverage() {
    _known = {};
    _coverage.reset();
}

void Sheet::dispose() {
    _disposed = true;
    _texture.release();
    _waiting = {};
    _reload = nullptr;
    _painter = nullptr;
    forgetCoverage();
}

GlTexture* Sheet::onGpu() {
    if (!_painter && firstUseInContext()) {
        // The pixels are given up here, so a later context depends on the reload function.
        Bitmap bitmap = std::exchange(_waiting, {});
        if (!bitmap.hasPixels() && _reload) bitmap = _reload();
        if (bitmap.hasPixels()) _texture.upload(bitmap);
    }
    return _texture.exists() ? &_texture : nullptr;
}

void Sheet::receiveRows(int top, const Bitmap& rows) {
    // The first rows claim the context, which keeps onGpu() from loading over them.
    if (top == 0 && GlContext::current().serial != 0) {
        _lastContext = GlContext::current().serial;
        _texture.reserve(_size);
    }
    if (_texture.exists()) {
        _texture.uploadRows(top, rows);
    } else if (!_disposed) {
        // Makes the next onGpu() count as a first use and try loading again.
        _lastContext = 0;
    }
}

std::uint64_t Sheet::nextSerial() {
    static std::atomic<std::uint64_t> last = 0;
    return ++last;
}

const Texture::Painter* Sheet::takePaintJob() {
    return _painter && firstUseInContext() ? &_painter : nullptr;
}

bool Sheet::firstUseInContext() {
    const int context = GlContext::current().serial;
    // Serials 1, 1, 2 give true, false, true; 0 leaves the record untouched.
    return context != 0 && std::exchange(_lastContext, context) != context;
}

}  // namespace zumlet
