#pragma once

#include "game/actors/Actor.h"
#include "game/util/CountDownTimer.h"
#include "game/util/DelayFunction.h"

namespace zumlet {

/// The boss at the top of a vertical stage. When its countdown runs out it dives at the bee. Shots only make it flinch;
/// the energy bomb kills it, and that ends the stage.
class TimerBoss : public Actor {
public:
    TimerBoss(Stage& stage, int visual, int seconds);

    void update(double seconds) override;

    /// The countdown runs from now on, whenever the game loop does.
    void timerStart();
    void timerPause();
    /// For good.
    void timerStop();

    void takesHit();
    /// Climbs back to its place, with the countdown paused.
    void returnUp();

    bool isAlive() const { return _isAlive; }

    bool _isAttacking = false;

private:
    void beginContact(SensorObject& other) override;
    void runCountdownIfDue();
    void timeOut();
    void touchPlayer();
    void dive();
    void climb();
    void animationCompleted();
    void die();
    void burst();

    Point _home;
    bool _isAlive = true;
    bool _returning = false;
    bool _flinching = false;
    bool _retiredTheField = false;

    CountDownTimer _countdown;
    bool _counting = false;
    bool _stopped = false;

    DelayFunction _swarmLeaves;
    DelayFunction _stageEnds;
    Connection _clock;
    Connection _tick;
    Connection _timeOut;
    Connection _animationEnd;
};

}  // namespace zumlet
