#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "engine/display/DisplayStage.h"
#include "engine/runtime/Runtime.h"

namespace zumlet {

/// A screen that covers the game and suspends it for as long as it exists, as a platform's own views do. With the game
/// asleep it takes its input straight from the host. It is laid out for 1280x720 and scaled to the stage.
class PlatformView : public Container {
public:
    static constexpr double WIDTH = 1280;
    static constexpr double HEIGHT = 720;

    /// It attaches itself to `layer`.
    PlatformView(DisplayStage& stage, Container& layer);

    /// The player has asked to leave. The listener should destroy the view.
    Signal<> dismissed;

protected:
    /// A tap that begins and ends on that node runs the action.
    void onTap(const Node& control, std::function<void()> action);

    /// Left is -1 and right 1, by key, d-pad or stick.
    virtual void steer(int /*direction*/) {}

private:
    struct Control {
        const Node* node;
        std::function<void()> action;
    };

    void onKey(const KeyEvent& event);
    void onButton(PadButton button);
    void onStick(Point tilt);
    void onPointer(const PointerEvent& event);
    void dismissByButton();

    DisplayStage& _stage;
    Runtime::Suspension _suspension;
    std::vector<Control> _controls;
    std::optional<std::size_t> _pressed;
    int _stickDirection = 0;
    int _framesShown = 0;
    std::vector<Connection> _input;
};

}  // namespace zumlet
