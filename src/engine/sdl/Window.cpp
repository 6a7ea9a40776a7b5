#include "engine/sdl/Window.h"

#include <GLES2/gl2.h>
#ifdef __linux__
#include <sched.h>
#endif
#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <string>
#include <thread>

#include "engine/runtime/Log.h"

namespace zumlet {
namespace {

constexpr PixelSize SMALLEST_WINDOW{320, 180};
constexpr int DISPLAY = 0;  ///< The one that SDL centres new windows on.
constexpr std::string_view SOFTWARE_RENDERERS[] = {"llvmpipe", "softpipe", "swrast", "SwiftShader", "Software"};
constexpr const char* SOFTWARE_RENDERER_THREADS = "LP_NUM_THREADS";
constexpr int MOST_SOFTWARE_RENDERER_THREADS = 4;

/// With no display SDL falls back on a driver that shows nothing, which only someone who asked for it can want.
bool hasDisplay() {
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    return SDL_getenv("SDL_VIDEODRIVER") || (driver != "offscreen" && driver != "dummy");
}

int usableProcessors() {
#ifdef __linux__
    cpu_set_t usable;
    if (sched_getaffinity(0, sizeof usable, &usable) == 0) return CPU_COUNT(&usable);
#endif
    return static_cast<int>(std::thread::hardware_concurrency());
}

std::string_view rendererName() {
    const auto* name = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    return name ? name : "unknown";
}

PixelRect usableArea() {
    SDL_Rect area{};
    if (SDL_GetDisplayUsableBounds(DISPLAY, &area) != 0) return {};
    return {area.x, area.y, area.w, area.h};
}

/// The window manager tells the size of its frame a moment after the window is shown; where there is none, nobody
/// does, and the frame is taken to be empty.
FrameSize frameOf(SDL_Window* window) {
    constexpr Uint64 PATIENCE_MS = 150;
    constexpr Uint32 STEP_MS = 5;
    const Uint64 end = SDL_GetTicks64() + PATIENCE_MS;
    for (FrameSize frame;; SDL_Delay(STEP_MS)) {
        SDL_PumpEvents();
        if (SDL_GetWindowBordersSize(window, &frame.top, &frame.left, &frame.bottom, &frame.right) != 0) return {};
        if (frame.top > 0 || frame.left > 0 || frame.bottom > 0 || frame.right > 0) return frame;
        if (SDL_GetTicks64() >= end) return {};
    }
}

}  // namespace

PixelRect placeFramedWindow(PixelSize wanted, const PixelRect& usable, const FrameSize& frame) {
    if (usable.width <= 0 || usable.height <= 0) return {0, 0, wanted.width, wanted.height};
    const auto place = [](int want, int start, int room, int before, int after) {
        const int side = std::max(std::min(want, room - before - after), 1);
        return std::pair(start + (room - before - side - after) / 2 + before, side);
    };
    const auto [x, width] = place(wanted.width, usable.x, usable.width, frame.left, frame.right);
    const auto [y, height] = place(wanted.height, usable.y, usable.height, frame.top, frame.bottom);
    return {x, y, width, height};
}

// Left to itself, the software renderer shares a frame's tiles among as many threads as the machine has processors,
// even those that the game may not run on. Beyond four, a frame of this game is done no sooner, while each thread more
// costs processor time in waking for its share of every pass. One processor is left to the game's own thread, which
// lays out the next pass while the renderer's threads draw the last: on two processors, two threads of the renderer
// and the game's took turns, and a frame then and again took as long as with one.
void limitSoftwareRendererThreads() {
    if (SDL_getenv(SOFTWARE_RENDERER_THREADS)) return;
    const int threads = std::clamp(usableProcessors() - 1, 1, MOST_SOFTWARE_RENDERER_THREADS);
    SDL_setenv(SOFTWARE_RENDERER_THREADS, std::to_string(threads).c_str(), 0);
}

Window::~Window() {
    if (_context) SDL_GL_DeleteContext(_context);
    if (_window) SDL_DestroyWindow(_window);
    SDL_Quit();
}

bool Window::open(const WindowOptions& options) {
    limitSoftwareRendererThreads();
    SDL_SetHint(SDL_HINT_APP_NAME, options.title.c_str());
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    // Where Wayland cannot be, its library would only print a complaint of its own.
    if (!SDL_getenv("XDG_RUNTIME_DIR") && !SDL_getenv("WAYLAND_DISPLAY"))
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11,KMSDRM");
    if (SDL_Init(SDL_INIT_VIDEO) != 0 || !hasDisplay()) {
        logError("Cannot open a window: no display is available");
        return false;
    }
    SDL_StopTextInput();  // Or an input method would keep the letter keys for itself.

    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) {
        SDL_GL_SetAttribute(channel, 8);
    }
    if (!create(options)) {
        logError("Cannot open a window with OpenGL ES 2: {}", SDL_GetError());
        return false;
    }
    SDL_SetWindowMinimumSize(_window, std::min(SMALLEST_WINDOW.width, _openedSize.width),
                             std::min(SMALLEST_WINDOW.height, _openedSize.height));
    if (!options.iconPng.empty()) setIcon(options.iconPng);
    return createContext();
}

bool Window::create(const WindowOptions& options) {
    const Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_ALLOW_HIGHDPI;
    if (SDL_Rect display{}; options.wholeDisplay) {
        _openedSize = SDL_GetDisplayBounds(DISPLAY, &display) == 0 ? PixelSize{display.w, display.h} : options.size;
        _window = SDL_CreateWindow(options.title.c_str(), display.x, display.y, _openedSize.width, _openedSize.height,
                                   flags | SDL_WINDOW_FULLSCREEN_DESKTOP | SDL_WINDOW_BORDERLESS);
        return _window != nullptr;
    }

    // The frame is known only once the window is on the screen, so the window is placed again once it has one.
    const PixelRect usable = usableArea();
    PixelRect place = placeFramedWindow(options.size, usable, {});
    _window = SDL_CreateWindow(options.title.c_str(), usable.width > 0 ? place.x : SDL_WINDOWPOS_CENTERED,
                               usable.width > 0 ? place.y : SDL_WINDOWPOS_CENTERED, place.width, place.height,
                               flags | SDL_WINDOW_RESIZABLE);
    if (!_window) return false;
    if (const FrameSize frame = frameOf(_window); usable.width > 0) {
        if (const PixelRect framed = placeFramedWindow(options.size, usable, frame); framed != place) {
            place = framed;
            SDL_SetWindowSize(_window, place.width, place.height);
            SDL_SetWindowPosition(_window, place.x, place.y);
        }
    }
    _openedSize = {place.width, place.height};
    return true;
}

bool Window::createContext() {
    if (_context) SDL_GL_DeleteContext(_context);
    _context = SDL_GL_CreateContext(_window);
    _display = -1;
    if (!_context) logError("Cannot start OpenGL ES 2: {}", SDL_GetError());
    return _context != nullptr;
}

PixelSize Window::size() const {
    PixelSize result;
    SDL_GetWindowSize(_window, &result.width, &result.height);
    return result;
}

PixelSize Window::drawableSize() const {
    PixelSize result;
    SDL_GL_GetDrawableSize(_window, &result.width, &result.height);
    return result;
}

bool Window::isSoftware() const {
    const std::string_view renderer = rendererName();
    const auto isNamed = [&renderer](std::string_view word) { return renderer.find(word) != std::string::npos; };
    return std::ranges::any_of(SOFTWARE_RENDERERS, isNamed);
}

std::string Window::driverDescription() const {
    return std::string(rendererName()) + (isSoftware() ? " (software)" : "");
}

void Window::present(int framesPerSecond) {
    const int display = SDL_GetWindowDisplayIndex(_window);
    if (display != _display || framesPerSecond != _framesPerSecond) {
        _display = display;
        _framesPerSecond = framesPerSecond;
        SDL_DisplayMode mode{};
        SDL_GetCurrentDisplayMode(display, &mode);
        SDL_GL_SetSwapInterval(mode.refresh_rate >= framesPerSecond ? 1 : 0);
    }
    SDL_GL_SwapWindow(_window);
}

void Window::setIcon(std::span<const std::uint8_t> png) {
    SDL_Surface* icon = IMG_Load_RW(SDL_RWFromConstMem(png.data(), static_cast<int>(png.size())), 1);
    if (!icon) {
        logError("Cannot read the window's icon: {}", SDL_GetError());
        return;
    }
    SDL_SetWindowIcon(_window, icon);
    SDL_FreeSurface(icon);
}

}  // namespace zumlet
