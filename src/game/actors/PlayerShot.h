#pragma once

#include "game/actors/Actor.h"
#include "game/util/CustomVector.h"

namespace zumlet {

/// The bee's bullet. It flies straight and is spent on the first thing that it can hurt.
class PlayerShot : public Actor {
public:
    static constexpr double DEFAULT_SPEED = 20;

    explicit PlayerShot(Stage& stage);

    void init(double degrees, double speed = DEFAULT_SPEED);
    void update(double seconds) override;
    void disable(bool showSpark = false);

private:
    void beginContact(SensorObject& other) override;

    Direction _velocity;
};

}  // namespace zumlet
