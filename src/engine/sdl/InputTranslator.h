#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <vector>

#include "engine/runtime/HostEvents.h"

union SDL_Event;

namespace zumlet {

/// Turns SDL's events of keys, mouse, fingers, gamepads and focus into the host's.
class InputTranslator {
public:
    /// `window` is in the mouse's units and `drawable` in pixels.
    void setSizes(PixelSize window, PixelSize drawable);

    void translate(const SDL_Event& event, HostEvents& events);

private:
    struct Pad {
        std::array<Point, 2> sticks;
        std::array<bool, 2> triggers{};
    };

    void onKey(const SDL_Event& event, HostEvents& events) const;
    void onMouse(PointerEvent::Kind kind, int x, int y, HostEvents& events);
    void onFinger(PointerEvent::Kind kind, const SDL_Event& event, HostEvents& events);
    void onPadAdded(int device, HostEvents& events);
    void onPadRemoved(int id, HostEvents& events);
    void onPadButton(const SDL_Event& event, HostEvents& events) const;
    void onPadAxis(const SDL_Event& event, HostEvents& events);
    void setActive(bool active, HostEvents& events);

    PixelSize _window{1, 1};
    PixelSize _drawable{1, 1};
    Point _mouse;
    bool _mouseDown = false;
    /// SDL's ids of the fingers that are down. A finger's place here gives it a small pointer id.
    std::vector<std::optional<std::int64_t>> _fingers;
    std::map<int, Pad> _pads;
    bool _active = true;
};

}  // namespace zumlet
