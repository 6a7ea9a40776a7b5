#pragma once

#include <memory>
#include <vector>

#include "engine/audio/SoundManager.h"
#include "engine/display/DisplayStage.h"
#include "engine/gfx/DrawList.h"
#include "engine/input/Input.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/State.h"

namespace zumlet {

class Renderer;

/// Puts the layers together and runs the game loop on a host. A frame goes: the host's events, timers, input and
/// touches, a pending change of state, the state's update, tweens and animations, the drawing. The current state lies
/// at the bottom of `stage`; whatever else is added there is an overlay.
class Engine {
public:
    explicit Engine(Host& host);
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;
    virtual ~Engine();

    /// Steps and draws until the host wants to exit.
    void run();

    /// One frame, without drawing.
    void step() { runtime.step(); }

    /// Draws the display tree, if the host has graphics. It is then for the host to present it.
    void draw();

    /// Null before the first state.
    State* state() const { return _state.get(); }

    /// At the start of the next frame, playing or not, the current state is destroyed and this one initialised. It
    /// replaces one that is still waiting.
    void setState(std::unique_ptr<State> next) { _nextState = std::move(next); }
    bool hasPendingState() const { return _nextState != nullptr; }

    Host& host() const { return runtime.host(); }

    /// Null when the host has no graphics.
    Renderer* renderer() const { return _renderer.get(); }

    /// What `draw` last drew.
    const DrawList& drawList() const { return _drawList; }

    Runtime runtime;

private:
    std::unique_ptr<Renderer> _renderer;  ///< Outlives every texture of the members below.

public:
    DisplayStage stage;
    Input input;
    SoundManager sound;

    /// While false the state is not updated. Overlays, tweens and timers go on.
    bool playing = true;

protected:
    /// For the destructor of a derived class whose members the states use.
    void destroyStates();

private:
    void startFrame(double seconds);
    void changeState();

    DrawList _drawList;
    std::unique_ptr<State> _state;
    std::unique_ptr<State> _nextState;
    std::vector<Connection> _connections;
};

}  // namespace zumlet
