#pragma once

#include "game/actors/Actor.h"

namespace zumlet {

/// The energy bomb, the one thing that kills a timer boss. It fades in on the bee and, once launched, homes on the
/// boss until they touch: a stage has only one.
class PlayerShotEnergy : public Actor {
public:
    explicit PlayerShotEnergy(Stage& stage);

    void update(double seconds) override;
    void shoot() { _attacking = true; }
    void disable();

    /// In pixels per frame; negative, which is upwards.
    double getSpeed() const { return _speed; }

private:
    const double _speed;
    bool _attacking = false;
};

}  // namespace zumlet
