/*
 * Gives tests a GL context without a window, and pictures that can be compared, saved and loaded.
 * All contexts share one EGL display, opened at first use; each owns a pbuffer surface and becomes
 * current on the calling thread when it is constructed. `read` and `loadPng` both yield rows from
 * the top with the highest byte clear, so a rendered picture and a stored one can be compared
 * pixel by pixel.
 */
#include "engine/testhost/OffscreenContext.h"

#include <EGL/egl.h>
#include <EGL/eglext.h>
#include <GLES2/gl2.h>
#include <SDL_image.h>

#include <stdexcept>

#include "engine/sdl/Window.h"

// AddressSanitizer guesses the extent of a loaded driver's thread-local storage from its address. Now and then the
// guess is wild, and the leak check crashes on it at exit. Without the guess, leaks are found all the same.
extern "C" const char* __asan_default_options() {
    return "intercept_tls_get_addr=0";
}

namespace zumlet {
namespace {

/// Opened once and never closed: loading the driver is slow, and unloading it would look like a leak.
EGLDisplay display() {
    // If the opening throws, the static stays uninitialised and the next call tries again.
    static EGLDisplay opened = [] {
        limitSoftwareRendererThreads();
        EGLDisplay surfaceless = eglGetPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, nullptr, nullptr);
        if (!eglInitialize(surfaceless, nullptr, nullptr)) throw std::runtime_error("EGL is not available");
        return surfaceless;
    }();
    return opened;
}

}  // namespace

bool Screenshot::savePng(const std::string& path) const {
    // SDL wants a pointer to mutable pixels and this method is const, hence the copy. The surface
    // only borrows that memory, so the copy has to live until the surface is freed.
    std::vector<std::uint32_t> copy = pixels;
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(copy.data(), size.width, size.height, 32, size.width * 4,
                                                              SDL_PIXELFORMAT_XRGB8888);
    const bool saved = surface && IMG_SavePNG(surface, path.c_str()) == 0;
    SDL_FreeSurface(surface);
    return saved;
}

std::optional<Screenshot> Screenshot::loadPng(const std::string& path) {
    SDL_Surface* loaded = IMG_Load(path.c_str());
    // The file may hold any pixel format, such as a palette or 24 bits; the conversion leaves one
    // 32-bit layout to read. Freeing a null surface does nothing, so a failed load needs no branch
    // of its own.
    SDL_Surface* surface = loaded ? SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_XRGB8888, 0) : nullptr;
    SDL_FreeSurface(loaded);
    if (!surface) return std::nullopt;
    Screenshot shot{{surface->w, surface->h}, {}};
    shot.pixels.reserve(static_cast<std::size_t>(surface->w) * surface->h);
    for (int row = 0; row < surface->h; ++row) {
        // Rows are stepped by the pitch in bytes, because SDL may pad a row beyond its width times
        // 4.
        const auto* line = reinterpret_cast<const std::uint32_t*>(static_cast<const std::uint8_t*>(surface->pixels) +
                                                                  static_cast<std::ptrdiff_t>(row) * surface->pitch);
        // The mask clears the unused top byte, whose value would otherwise spoil comparisons.
        for (int column = 0; column < surface->w; ++column) shot.pixels.push_back(line[column] & 0xFFFFFF);
    }
    SDL_FreeSurface(surface);
    return shot;
}

OffscreenContext::OffscreenContext(PixelSize size) : _size(size) {
    // clang-format off
    constexpr EGLint wanted[] = {
        EGL_SURFACE_TYPE, EGL_PBUFFER_BIT,
        EGL_RENDERABLE_TYPE, EGL_OPENGL_ES2_BIT,
        EGL_BUFFER_SIZE, 24,
        EGL_NONE};
    // clang-format on
    constexpr EGLint version[] = {EGL_CONTEXT_CLIENT_VERSION, 2, EGL_NONE};
    const EGLint extent[] = {EGL_WIDTH, size.width, EGL_HEIGHT, size.height, EGL_NONE};

    EGLConfig config = nullptr;
    EGLint found = 0;
    // EGL looks for window surfaces unless told otherwise, so the pbuffer bit has to be requested.
    // The buffer size is a minimum: a config with 32 bits may be chosen too.
    eglChooseConfig(display(), wanted, &config, 1, &found);
    _surface = eglCreatePbufferSurface(display(), config, extent);
    _context = eglCreateContext(display(), config, EGL_NO_CONTEXT, version);
    if (!_context || !eglMakeCurrent(display(), _surface, _surface, _context)) {
        throw std::runtime_error("Cannot create an offscreen OpenGL ES context");
    }
}

OffscreenContext::~OffscreenContext() {
    // EGL puts off destroying a context or surface that is still current, so both are released
    // first. The shared display stays open for the next context.
    eglMakeCurrent(display(), EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
    eglDestroyContext(display(), _context);
    eglDestroySurface(display(), _surface);
}

// Takes x and y from the top left, reads from the framebuffer that is bound at the time, and needs
// an area that lies inside it, as GL leaves pixels outside undefined.
Screenshot OffscreenContext::read(int x, int y, PixelSize area) const {
    const auto width = static_cast<std::size_t>(area.width);
    const auto height = static_cast<std::size_t>(area.height);
    std::vector<std::uint8_t> rgba(width * height * 4);
    // GL counts rows from the bottom: on a surface 1080 high, the single row at y 0 is GL's row
    // 1079.
    glReadPixels(x, _size.height - y - area.height, area.width, area.height, GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());

    Screenshot shot{area, std::vector<std::uint32_t>(width * height)};
    for (std::size_t row = 0; row < height; ++row) {
        // The rows arrive bottom first as well, so with a height of 3 the picture's row 0 comes
        // from row 2 of the buffer. Alpha is dropped: the bytes 0x12, 0x34, 0x56 and 0xFF become
        // 0x123456.
        const std::uint8_t* source = &rgba[(height - 1 - row) * width * 4];
        for (std::size_t column = 0; column < width; ++column, source += 4) {
            shot.pixels[row * width + column] = source[0] << 16 | source[1] << 8 | source[2];
        }
    }
    return shot;
}

}  // namespace zumlet
