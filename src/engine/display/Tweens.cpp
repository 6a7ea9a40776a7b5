/*
 * Moves values over time, driven by the runtime's frame signal, which the first added tween
 * connects. Each frame steps the running tweens in order of age, and a tween claims its values and
 * notes where they start once its delay is over. Ending one just sets a flag; the list is tidied
 * after all have been stepped, so callbacks can cancel without disturbing the loop.
 */
#include "engine/display/Tweens.h"

#include <algorithm>
#include <cmath>

#include "engine/runtime/Runtime.h"

namespace zumlet {
namespace {

/// Sixty sixtieths of a second may add up to a hair less than one.
constexpr double SLACK = 1e-9;

}  // namespace

Tween& Tween::to(double& value, double target) {
    // Without a delay the value is claimed at once; with one, older tweens keep moving it until
    // `start`.
    if (_elapsed >= 0) _owner->takeAway(value, this);
    _tracks.push_back({&value, value, target});
    return *this;
}

Tween& Tween::ease(Ease curve) {
    _ease = curve;
    return *this;
}

Tween& Tween::onUpdate(std::function<void()> callback) {
    _onUpdate = std::move(callback);
    return *this;
}

Tween& Tween::onComplete(std::function<void()> callback) {
    _onComplete = std::move(callback);
    return *this;
}

Tweens::~Tweens() {
    for (const auto& tween : _running) tween->_owner = nullptr;
}

void Tweens::cancelAll() {
    for (const auto& tween : _running) tween->_ended = true;
}

bool Tweens::isIdle() const {
    return std::ranges::all_of(_running, [](const auto& tween) { return tween->_ended; });
}

Tween& Tweens::add(double duration, double delay, bool inFrames) {
    if (!_clock.connected()) _clock = Runtime::current().frame.connect([this](double passed) { advance(passed); });
    if (_spare.empty()) _spare.push_back(std::make_shared<Tween>());
    Tween& tween = *_running.emplace_back(std::move(_spare.back()));
    _spare.pop_back();
    tween._owner = this;
    tween._duration = duration;
    tween._elapsed = delay > 0 ? -delay : 0;
    tween._inFrames = inFrames;
    return tween;
}

void Tweens::takeAway(const double& value, const Tween* taker) {
    for (const auto& tween : _running) {
        // Tweens after the taker are newer and keep their tracks. A null taker, as in `cancel`,
        // matches none, so all are searched.
        if (tween.get() == taker) return;
        const auto taken = std::erase_if(tween->_tracks, [&value](const auto& track) { return track.value == &value; });
        // A tween that had no tracks to begin with runs on and can serve as a timer.
        if (taken > 0 && tween->_tracks.empty()) tween->_ended = true;
    }
}

void Tweens::advance(double seconds) {
    // The count is taken beforehand, so tweens added by callbacks wait for the next frame.
    for (std::size_t i = 0, count = _running.size(); i < count; ++i) {
        const auto tween = _running[i];  // Keeps it alive if its callback destroys the owner.
        if (!tween->_ended) step(*tween, seconds);
        if (!tween->_owner) return;
    }
    recycleEnded();
}

void Tweens::start(Tween& tween) {
    tween._started = true;
    for (auto& track : tween._tracks) {
        takeAway(*track.value, &tween);
        track.from = *track.value;
    }
}

void Tweens::step(Tween& tween, double seconds) {
    tween._elapsed += tween._inFrames ? 1 : seconds;
    // Time beyond the delay counts: a delay of 0.5 and a step of 0.6 leave 0.1 of movement.
    if (tween._elapsed < -SLACK) return;
    if (!tween._started) start(tween);

    // A duration of 0 arrives at once and so is never divided by.
    const bool arrived = !(tween._elapsed + SLACK < tween._duration);
    const double share = arrived ? 1 : eased(tween._ease, std::max(tween._elapsed, 0.0) / tween._duration);
    for (const auto& track : tween._tracks) *track.value = std::lerp(track.from, track.to, share);

    if (tween._onUpdate) tween._onUpdate();
    // The update callback may have cancelled this tween or destroyed the owner; then it does not
    // complete.
    if (!arrived || tween._ended || !tween._owner) return;
    tween._ended = true;
    if (tween._onComplete) tween._onComplete();
}

void Tweens::recycleEnded() {
    for (auto& tween : _running) {
        if (!tween->_ended) continue;
        // Saves the vector's memory for reuse, while the reset drops the callbacks and what they
        // captured.
        auto tracks = std::move(tween->_tracks);
        tracks.clear();
        *tween = {};
        tween->_tracks = std::move(tracks);
        _spare.push_back(std::move(tween));
    }
    std::erase(_running, nullptr);
}

}  // namespace zumlet
