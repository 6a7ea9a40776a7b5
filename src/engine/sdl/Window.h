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
    PixelSize size{1280, 720};
};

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

    SDL_Window* _window = nullptr;
    void* _context = nullptr;
    int _display = -1;  ///< The display and the frame rate that the swap interval was chosen for.
    int _framesPerSecond = 0;
};

}  // namespace zumlet
