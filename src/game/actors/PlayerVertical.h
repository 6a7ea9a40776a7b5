#pragma once

#include "game/actors/Player.h"

namespace zumlet {

class PlayerShotEnergy;

/// The bee seen from above: it keeps to a band at the bottom of the screen, fires upwards and carries the energy bomb.
class PlayerVertical : public Player {
public:
    explicit PlayerVertical(Stage& stage);

    void update(double seconds) override;
    Point getInitialHeroPos() const override;

    /// The bomb appears on the bee's next living frame.
    void getReadyForEnergyBullet() { _bombPending = true; }
    /// The bomb may be launched.
    void hasAllEnergyReady() { _mayFireBomb = true; }

    PlayerShotEnergy* energyShot = nullptr;

private:
    void correctPosition() override;
    void handleBomb(Point request) override;
    void dieSpecificLevel() override;
    void createNewBomb();
    void shootBomb();

    bool _bombPending = false;
    bool _mayFireBomb = false;
};

}  // namespace zumlet
