#pragma once

#include <cstdint>
#include <span>
#include <string>

#include "engine/runtime/Geometry.h"

struct SDL_Window;

namespace zumlet {

struct WindowOptions {
    std::string title;
    std::span<const std::uint8_t> iconPng;
    PixelSize size{1280, 720};  ///< Where the display has room for it.
    bool wholeDisplay = false;  ///< As an app on a phone: the whole display, without a frame, at the display's size.
};

/// A rectangle of whole pixels on the displays.
struct PixelRect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;

    friend constexpr bool operator==(const PixelRect&, const PixelRect&) = default;
};

/// What the window manager's frame adds on each side of a window.
struct FrameSize {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
};

/// Where a framed window of the size `wanted` goes on a display whose usable area (the display less its panels and
/// docks) is `usable`: the window keeps each side where the area holds it with its frame and shrinks it to what the
/// area holds where not, and lies centred in the area. The result is the inside of the window, without its frame. An
/// area that the system could not tell (empty) leaves the size as wanted.
PixelRect placeFramedWindow(PixelSize wanted, const PixelRect& usable, const FrameSize& frame);

/// Lets the software renderer draw with at most as many threads as pay, one fewer than the processors that the game
/// may run on (and at least one), unless the player chose how many. Called before the first window or context is
/// made, when the renderer reads it.
void limitSoftwareRendererThreads();

/// SDL itself, and a resizable window with a current OpenGL ES 2 context.
class Window {
public:
    Window() = default;
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;
    ~Window();

    /// Logs one line and returns false when there is no display or no GL.
    bool open(const WindowOptions& options);

    /// The size that it opened at, whatever the player or the window manager made of it later.
    PixelSize openedSize() const { return _openedSize; }

    /// Replaces a lost context with a new, empty one.
    bool createContext();

    /// In the units of the mouse, which on a dense screen are larger than the drawable's pixels.
    PixelSize size() const;
    PixelSize drawableSize() const;

    /// The GL renderer's name, with "software" in it when no GPU does the drawing.
    std::string driverDescription() const;
    bool isSoftware() const;

    /// Waits for the display's refresh only if the display is fast enough not to slow the game down.
    void present(int framesPerSecond);

private:
    void setIcon(std::span<const std::uint8_t> png);
    bool create(const WindowOptions& options);

    SDL_Window* _window = nullptr;
    void* _context = nullptr;
    int _display = -1;  ///< The display and the frame rate that the swap interval was chosen for.
    int _framesPerSecond = 0;
    PixelSize _openedSize;
};

}  // namespace zumlet
