#pragma once

#include "game/actors/Actor.h"
#include "game/data/StagesData.h"

namespace zumlet {

class Player;

/// Raises the bee's shot power by a level. It wobbles across the screen, and shots pass through it.
class PowerUpItem : public Actor {
public:
    explicit PowerUpItem(Stage& stage);

    void initVars(Orientation gameOrientation, double posX, double posY);
    void update(double seconds) override;
    /// Only a bee that is ready can take it.
    void collect(Player& player);

private:
    void beginContact(SensorObject& other) override;
    void disable();

    bool _falls = false;
    Point _anchor;
    double _phase = 0;
    bool _wobbling = false;  ///< It has taken its first step onto its wobble.
};

}  // namespace zumlet
