#pragma once

#include "engine/scene/State.h"

namespace zumlet {

/// A state of this game, with the few things that the application and the HUD ask of whichever is current.
class GameState : public State {
public:
    virtual bool isTitleScreen() const { return false; }
    virtual bool isStage() const { return false; }

    /// The bee of a stage.
    virtual const SensorObject* hero() const { return nullptr; }

    // A vertical stage's boss countdown.
    virtual void timerPause() {}
    virtual void timerStart() {}
    virtual void killTimer() {}

    // A vertical stage's answers to a full energy bar.
    virtual void startEmptyingEnergyBar() {}
    virtual void playerEnergyGetReady() {}
};

}  // namespace zumlet
