#pragma once

#include "game/actors/Actor.h"

namespace zumlet {

/// A grain of pollen: points, and on a vertical stage energy for the bomb. On the hardest settings it can be shot.
class EnergyItem : public Actor {
public:
    explicit EnergyItem(Stage& stage);

    void initVars(double energySpeed);
    void update(double seconds) override;
    void collect();
    /// Whether the shot is spent.
    bool disableByHit();

    /// The share of the energy bar that it fills.
    double value = 0;

private:
    void beginContact(SensorObject& other) override;
    void disable();

    double _speed = 0;
    int _hitPoints = 0;
    HitFlicker _flicker;
};

}  // namespace zumlet
