#include "engine/gfx/GlTexture.h"

#include <GLES2/gl2.h>
#include <GLES2/gl2ext.h>

#include <algorithm>
#include <cstdint>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/runtime/Log.h"

namespace zumlet {
namespace {

bool driverSays(GLenum about, std::string_view word) {
    const auto* all = reinterpret_cast<const char*>(glGetString(about));
    return all && std::string_view(all).find(word) != std::string_view::npos;
}

/// 0, which GL refuses, for a block size that ASTC does not have.
GLenum astcFormat(PixelSize block) {
    constexpr PixelSize BLOCKS[] = {{4, 4}, {5, 4},  {5, 5},  {6, 5},  {6, 6},   {8, 5},   {8, 6},
                                    {8, 8}, {10, 5}, {10, 6}, {10, 8}, {10, 10}, {12, 10}, {12, 12}};
    for (GLenum i = 0; i < std::size(BLOCKS); ++i) {
        if (BLOCKS[i] == block) return GL_COMPRESSED_RGBA_ASTC_4x4_KHR + i;
    }
    return 0;
}

void applySampling(Sampling sampling) {
    const GLint filter = sampling == Sampling::Nearest ? GL_NEAREST : GL_LINEAR;
    const GLint wrap = sampling == Sampling::SmoothRepeating ? GL_REPEAT : GL_CLAMP_TO_EDGE;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
}

/// The order that the context keeps pictures in.
GLenum pixelOrder() {
    return GlContext::current().bgra ? GL_BGRA_EXT : GL_RGBA;
}

bool inPixelOrder(const Bitmap& bitmap) {
    return (bitmap.format == PixelFormat::Bgra) == GlContext::current().bgra;
}

/// Rows of the bound texture from `top` down. Pictures from files are decoded in the context's order; the few that are
/// made otherwise have red and blue swapped on the way, a band at a time, so that no second copy of them is kept.
void sendRows(int top, const Bitmap& rows) {
    if (inPixelOrder(rows)) {
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, top, rows.width, rows.height, pixelOrder(), GL_UNSIGNED_BYTE,
                        rows.pixels.data());
        return;
    }
    constexpr std::size_t BAND_BYTES = 256 << 10;
    static std::vector<std::uint8_t> band;
    const std::size_t rowBytes = std::size_t{4} * rows.width;
    const int bandRows = static_cast<int>(std::max<std::size_t>(1, BAND_BYTES / rowBytes));
    for (int row = 0; row < rows.height; row += bandRows) {
        const int count = std::min(bandRows, rows.height - row);
        band.resize(rowBytes * count);
        const std::uint8_t* from = &rows.pixels[rowBytes * row];
        for (std::size_t i = 0; i < band.size(); i += 4) {
            band[i] = from[i + 2];
            band[i + 1] = from[i + 1];
            band[i + 2] = from[i];
            band[i + 3] = from[i + 3];
        }
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, top + row, rows.width, count, pixelOrder(), GL_UNSIGNED_BYTE, band.data());
    }
}

}  // namespace

GlContext GlContext::_current;
std::size_t GlTexture::_releasedBytes = 0;

void GlTexture::freeHoarded() {
    // Only pictures count: they go a stage at a time, while the renderer's layers come and go during play, where a
    // few milliseconds would show. Those that it hoards go with the pictures.
    constexpr std::size_t WORTH_FREEING = std::size_t{4} << 20;
    // More passes than the game's drawing keeps in hand, each sent on without waiting: while the first ones are still
    // clearing the window, the others cannot be taken again, so each pass in turn is taken up, and lets go of what it
    // held. The later ones only clear a tile of their own. Any that this makes beyond the renderer's own cost it about
    // 130 KiB each.
    constexpr int PASSES = 16;
    constexpr int SLOW_PASSES = 3;
    if (!GlContext::current().hoardsTextures || _releasedBytes < WORTH_FREEING) return;
    _releasedBytes = 0;
    // Never destroyed: at exit the context that it belongs to is gone before it.
    static GlTexture& tile = *new GlTexture;
    if (!tile.exists()) tile.allocate({64, 64});
    GLint framebuffer = 0;
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &framebuffer);
    const bool scissor = glIsEnabled(GL_SCISSOR_TEST) == GL_TRUE;
    glDisable(GL_SCISSOR_TEST);
    glFinish();
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    for (int pass = 0; pass < PASSES; ++pass) {
        if (pass == SLOW_PASSES) tile.bindAsTarget();
        glClear(GL_COLOR_BUFFER_BIT);
        glFlush();
    }
    glFinish();
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    if (scissor) glEnable(GL_SCISSOR_TEST);
}

void GlContext::open() {
    static int opened = 0;
    const bool software = driverSays(GL_RENDERER, "llvmpipe");
    _current = {.serial = ++opened,
                .astc = driverSays(GL_EXTENSIONS, "GL_KHR_texture_compression_astc_ldr"),
                .hoardsTextures = software,
                .bgra = software && driverSays(GL_EXTENSIONS, "GL_EXT_texture_format_BGRA8888"),
                .quadsPerDraw = software ? 21 : 0,
                .recoloursFaster = software};
}

void GlTexture::create(PixelSize size) {
    release();
    _context = GlContext::current().serial;
    _size = size;
    glGenTextures(1, &_name);
    glBindTexture(GL_TEXTURE_2D, _name);
    applySampling(_sampling);
}

void GlTexture::upload(const Bitmap& bitmap) {
    glGetError();
    create({bitmap.width, bitmap.height});
    if (bitmap.format == PixelFormat::Astc) {
        glCompressedTexImage2D(GL_TEXTURE_2D, 0, astcFormat({bitmap.blockWidth, bitmap.blockHeight}), bitmap.width,
                               bitmap.height, 0, static_cast<GLsizei>(bitmap.pixels.size()), bitmap.pixels.data());
    } else {
        const bool asItIs = inPixelOrder(bitmap);
        glTexImage2D(GL_TEXTURE_2D, 0, pixelOrder(), bitmap.width, bitmap.height, 0, pixelOrder(), GL_UNSIGNED_BYTE,
                     asItIs ? bitmap.pixels.data() : nullptr);
        if (!asItIs) sendRows(0, bitmap);
    }
    if (const GLenum error = glGetError(); error != GL_NO_ERROR) {
        logError("The GPU refused a texture of {}x{} (GL error {:#x})", bitmap.width, bitmap.height, error);
        release();
    }
}

void GlTexture::reserve(PixelSize size) {
    create(size);
    glTexImage2D(GL_TEXTURE_2D, 0, pixelOrder(), size.width, size.height, 0, pixelOrder(), GL_UNSIGNED_BYTE, nullptr);
}

void GlTexture::uploadRows(int top, const Bitmap& rows) {
    glGetError();
    glBindTexture(GL_TEXTURE_2D, _name);
    sendRows(top, rows);
    if (const GLenum error = glGetError(); error != GL_NO_ERROR) {
        logError("The GPU refused rows {} to {} of a texture of {}x{} (GL error {:#x})", top, top + rows.height,
                 _size.width, _size.height, error);
        release();
    }
}

void GlTexture::allocate(PixelSize size) {
    create(size);
    glGenFramebuffers(1, &_framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, _framebuffer);
    glTexImage2D(GL_TEXTURE_2D, 0, pixelOrder(), size.width, size.height, 0, pixelOrder(), GL_UNSIGNED_BYTE, nullptr);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, _name, 0);
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE) return;
    logError("The GPU cannot draw into a texture of {}x{}", size.width, size.height);
}

void GlTexture::release() {
    if (exists()) {
        glDeleteFramebuffers(1, &_framebuffer);
        glDeleteTextures(1, &_name);
        if (_framebuffer == 0) _releasedBytes += std::size_t{4} * _size.width * _size.height;
    }
    _name = _framebuffer = 0;
}

bool GlTexture::readBox(int left, int top, int width, int height, std::uint32_t* pixels) {
    glGetError();
    glBindFramebuffer(GL_FRAMEBUFFER, _framebuffer);
    glReadPixels(left, top, width, height, pixelOrder(), GL_UNSIGNED_BYTE, pixels);
    if (const GLenum error = glGetError(); error != GL_NO_ERROR) {
        logError("The GPU could not hand back {}x{} pixels of a texture of {}x{} (GL error {:#x})", width, height,
                 _size.width, _size.height, error);
        return false;
    }
    return true;
}

void GlTexture::writeBox(int left, int top, int width, int height, const std::uint32_t* pixels) {
    glBindTexture(GL_TEXTURE_2D, _name);
    glTexSubImage2D(GL_TEXTURE_2D, 0, left, top, width, height, pixelOrder(), GL_UNSIGNED_BYTE, pixels);
}

void GlTexture::bind(Sampling sampling) {
    glBindTexture(GL_TEXTURE_2D, _name);
    if (std::exchange(_sampling, sampling) != sampling) applySampling(sampling);
}

void GlTexture::bindAsTarget() {
    glBindFramebuffer(GL_FRAMEBUFFER, _framebuffer);
}

}  // namespace zumlet
