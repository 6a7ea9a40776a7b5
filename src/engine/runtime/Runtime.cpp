/*
 * Advances the game by one fixed step per call and makes its random numbers.
 */
#include "engine/runtime/Runtime.h"

#include <cassert>

namespace zumlet {

Runtime::Runtime(Host& host) : _host(host), _randomState(host.randomSeed()) {
    assert(!_current);
    _current = this;
}

Runtime::~Runtime() {
    _current = nullptr;
}

void Runtime::step() {
    _host.pollEvents(events);
    tick.emit();
    // Asked after the events and `tick`, so a listener that pauses there stops this very step.
    if (!isRunning()) return;
    const double seconds = 1.0 / _frameRate;
    _now += seconds;
    timers.emit();
    frameStart.emit(seconds);
    frame.emit(seconds);
}

/// SplitMix64: small, fast, and the same with every standard library.
double Runtime::random() {
    std::uint64_t bits = _randomState += 0x9e3779b97f4a7c15;
    bits = (bits ^ (bits >> 30)) * 0xbf58476d1ce4e5b9;
    bits = (bits ^ (bits >> 27)) * 0x94d049bb133111eb;
    bits ^= bits >> 31;
    // A double holds 53 bits exactly, so the result cannot round up to 1.
    return static_cast<double>(bits >> 11) * 0x1p-53;
}

}  // namespace zumlet
