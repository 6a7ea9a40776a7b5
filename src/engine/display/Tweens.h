#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/display/Ease.h"
#include "engine/runtime/Signal.h"

namespace zumlet {

class Tweens;

/// One movement of some values, described by chained calls right after `Tweens` has made it. Keep no reference to it.
class Tween {
public:
    /// The value starts from what it holds when the delay is over.
    Tween& to(double& value, double target);
    Tween& ease(Ease curve);

    /// After each step, the last one too.
    Tween& onUpdate(std::function<void()> callback);
    Tween& onComplete(std::function<void()> callback);

private:
    friend class Tweens;

    struct Track {
        double* value;
        double from;
        double to;
    };

    Tweens* _owner = nullptr;
    std::vector<Track> _tracks;
    std::function<void()> _onUpdate;
    std::function<void()> _onComplete;
    double _duration = 0;
    double _elapsed = 0;  ///< Below 0 during the delay.
    Ease _ease = Ease::OutExpo;
    bool _inFrames = false;
    bool _started = false;
    bool _ended = false;
};

/// The tweens of one owner, which end with it. They run on the runtime's frame, also while the game loop is stopped.
///
///     _tweens.seconds(1.5).to(box.y, 300).to(box.alpha, 1).onComplete([this] { arrived(); });
///
/// When a tween starts, it takes its values away from the older tweens of the same `Tweens`; one that is left with none
/// ends without completing. A value must outlive its tween or be cancelled. Callbacks may start and cancel tweens and
/// destroy the owner.
class Tweens {
public:
    Tweens() = default;
    Tweens(const Tweens&) = delete;
    Tweens& operator=(const Tweens&) = delete;
    ~Tweens();

    Tween& seconds(double duration, double delay = 0) { return add(duration, delay, false); }
    Tween& frames(double duration, double delay = 0) { return add(duration, delay, true); }

    /// The value stays where it is.
    void cancel(const double& value) { takeAway(value, nullptr); }
    void cancelAll();

    bool isIdle() const;

private:
    friend class Tween;

    Tween& add(double duration, double delay, bool inFrames);
    void takeAway(const double& value, const Tween* taker);
    void advance(double seconds);
    void start(Tween& tween);
    void step(Tween& tween, double seconds);
    void recycleEnded();

    std::vector<std::shared_ptr<Tween>> _running;  ///< The oldest first.
    std::vector<std::shared_ptr<Tween>> _spare;
    Connection _clock;
};

}  // namespace zumlet
