#pragma once

#include "engine/display/AnimationSequence.h"
#include "engine/display/Tweens.h"
#include "engine/scene/GameObject.h"

namespace zumlet {

/// One bee of a swarm. It starts invisible. Times are in frames, and -1 leaves one to chance.
class SmallBee : public GameObject {
public:
    explicit SmallBee(bool sideways);

    void update(double seconds) override;

    void positionAt(double posX, double posY);
    /// Hovers restlessly round the point where it was put.
    void readyToAttack();
    void fadeTo(double finalAlpha, double time, double delay = 0);
    void moveTo(Point target, double time = -1, double delay = -1, double finalAlpha = 1);
    void setLeaveTime(double minTime, double maxTime);
    void leaveTo(Point target);

private:
    void setIdle();

    const bool _sideways;
    double _phase;
    const double _amplitude;
    Point _centre;
    bool _wobbling = false;
    double _spin = 0;  ///< Degrees per frame.
    double _minLeaveTime;
    double _maxLeaveTime;
    AnimationSequence _view;
    Tweens _tweens;
};

}  // namespace zumlet
