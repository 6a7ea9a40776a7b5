#pragma once

#include <cstdint>

#include "engine/runtime/Host.h"
#include "engine/runtime/HostEvents.h"
#include "engine/runtime/Signal.h"

namespace zumlet {

/// The heartbeat of one running game: the host's events, the clock, and the random numbers. Time is counted in frames
/// stepped, so a stall delays everything alike and one seed gives one run. There is one runtime at a time.
class Runtime {
public:
    explicit Runtime(Host& host);
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;
    ~Runtime();

    static Runtime& current() { return *_current; }

    Host& host() const { return _host; }

    /// One frame: `events` and `tick`, then unless paused or suspended `timers`, `frameStart` and `frame`.
    void step();

    int frameRate() const { return _frameRate; }
    void setFrameRate(int framesPerSecond) { _frameRate = framesPerSecond; }

    /// Seconds of frames stepped while not paused.
    double now() const { return _now; }

    /// A paused runtime still hears its host, but its clock stands still.
    void pause() { _paused = true; }
    void resume() { _paused = false; }
    bool isPaused() const { return _paused; }

    /// Stops the clock for as long as it lives, while something else covers the game. Unlike a paused game, a suspended
    /// one is still drawn.
    class Suspension {
    public:
        Suspension() { ++current()._suspensions; }
        Suspension(const Suspension&) = delete;
        Suspension& operator=(const Suspension&) = delete;
        ~Suspension() { --current()._suspensions; }
    };

    /// Neither paused nor suspended: input is meant for the game.
    bool isRunning() const { return !_paused && _suspensions == 0; }

    /// Uniform in [0, 1).
    double random();

    HostEvents events;

    /// Every step, running or not.
    Signal<> tick;

    /// Where a `Timer` looks at the clock.
    Signal<> timers;

    /// The game loop's turn, with the frame's length in seconds.
    Signal<double> frameStart;

    /// The turn of all that goes on while the game loop is stopped: tweens, animations, frame delays, overlays.
    Signal<double> frame;

private:
    static inline Runtime* _current = nullptr;

    Host& _host;
    std::uint64_t _randomState;
    int _frameRate = 60;
    double _now = 0;
    bool _paused = false;
    int _suspensions = 0;
};

}  // namespace zumlet
