/*
 * Joins the runtime, stage, input, sound and renderer into one game loop. The listeners connected
 * in the constructor do the work of a frame while the runtime steps, and `run` draws after that.
 */
#include "engine/scene/Engine.h"

#include "engine/gfx/Renderer.h"

namespace zumlet {

Engine::Engine(Host& host)
    : runtime(host),
      _renderer(host.hasGraphics() ? std::make_unique<Renderer>() : nullptr),
      input(runtime),
      sound(runtime) {
    _connections.push_back(runtime.frameStart.connect([this](double seconds) { startFrame(seconds); }));
    _connections.push_back(runtime.events.pointer.connect([this](const PointerEvent& event) {
        stage.setWindowSize(runtime.host().drawableSize());
        // While the clock is stopped no new touch begins, but moves and ends still arrive, so a
        // touch already begun can finish.
        if (runtime.isRunning() || event.kind != PointerEvent::Kind::Down) stage.queuePointer(event);
    }));
    _connections.push_back(runtime.events.contextRestored.connect([this] {
        if (_renderer) _renderer->contextRestored();
    }));
}

Engine::~Engine() = default;

void Engine::run() {
    while (!host().exitRequested()) {
        step();
        if (!runtime.isPaused()) {
            draw();
            host().present();
        }
        host().waitForFrame(runtime.frameRate());
    }
}

void Engine::draw() {
    if (!_renderer) return;
    const PixelSize window = host().drawableSize();
    stage.setWindowSize(window);
    stage.collect(_drawList);
    _renderer->draw(_drawList, window, stage.color);
}

void Engine::destroyStates() {
    _nextState.reset();
    _state.reset();
}

void Engine::startFrame(double seconds) {
    input.beginFrame();
    stage.dispatchTouches();
    // Comes before the update, so a new state gets its first update in this same frame.
    if (_nextState) changeState();
    if (_state && playing) _state->update(seconds);
}

void Engine::changeState() {
    // The old state goes first, so the two are never on the stage together.
    _state.reset();
    if (_renderer) _renderer->releaseSurfaces();
    _state = std::move(_nextState);
    stage.attachAt(*_state, 0);
    // The press that led here must not act again in the new state.
    input.consumePresses();
    _state->initialize();
}

}  // namespace zumlet
