#pragma once

#include <optional>

#include "game/actors/Actor.h"
#include "game/data/EnemyData.h"
#include "game/data/StagesData.h"
#include "game/util/CustomVector.h"

namespace zumlet {

/// One enemy, mini-boss or boss. It flies a path, moves at random in an area or chases the bee; it turns and fires by
/// its preset; shot down, it falls and fades. Enemy.cpp has its life cycle, EnemyMovement.cpp its flight and
/// EnemyCombat.cpp its shots, wounds and death.
class Enemy : public Actor {
public:
    Enemy(Stage& stage, PathChoice path_type, int visual_type, int AI_type);

    void update(double seconds) override;

    /// Makes a parked enemy as good as new.
    void restore(PathChoice path_type, int AI_type);
    /// Back to full health, and for a random mover back to the top. Mini-bosses and parked enemies are left alone.
    void respawn();
    /// Flies off the top of the screen and waits there for `respawn`. Mini-bosses stay.
    void goAway();
    void prepareRandomMovement();

    void takesHit(Direction velocity, double hitPower = 1);
    /// Bursts into one grain of pollen, without points or a kill; one out of play is only put away for good.
    void totalDie();

    bool isBoss() const { return _isBoss; }
    void makeBoss() { _isBoss = true; }
    void makeMiniBoss() { _isMiniBoss = _sideWays = true; }
    double hitPoints() const { return _hitPoints; }

    const int _visual_type;
    int _scrollDepth = 0;
    bool _isAlive = true;

private:
    void drawContent(DrawList& list, const DrawState& state) const override;

    void load(PathChoice path_type, int AI_type);
    void reload(PathChoice path_type, int AI_type);
    void resetStatus();
    void enter();
    void updateAlive();
    void idle();
    void unspawn();
    void park();
    void play(EnemyAnimation animation);

    void pursue();
    void move();
    void rideScroll();
    void nextMovement();
    void nextSegment();
    bool applyCommands(const StepCommands& commands);
    void moveTo(Point target, int frames = 1);
    void flyByTime(Point distance, int designFrames, double designFramesAhead);
    bool isInsideArea() const;

    void turn();
    void turnSmoothly();
    void bodyRotate(double degrees);
    void mirrorPicture(double degrees, bool horizontal);

    void maybeShoot();
    ShotType shotType() const;
    void blink();
    void initDie(Direction velocity);
    void die();
    void explode();
    void isDying();
    void isDead();

    EnemyRecord _data;  ///< Of the current preset.
    PathChoice _initial_path;
    int _initial_AI = 0;
    int _AI_type = 0;
    const Orientation _scrollOrientation;

    bool _firstFrame = true;
    bool _doInitDie = false;
    bool _goingAway = false;
    bool _waiting = false;  ///< Killed during a retreat: out of play until `respawn`.
    bool _isBoss = false;
    bool _isMiniBoss = false;

    std::optional<Path> _path;
    bool _pathVisible = false;
    bool _hasBeenVisible = false;
    bool _moving = false;
    Point _movingVector;  ///< A running frame's.
    int _movingFrames = 0;
    /// Of a segment flown by the path's timing: frames at 60 a second still to fly. Each frame flies its own share of
    /// the path's time, and the frame that reaches a step flies on into the next segment, so the speed stays steady.
    std::optional<double> _designFramesLeft;

    bool _sideWays = false;
    double _newRotation = 0;                 ///< The heading of the current move, in degrees.
    double _finalRotation = 0;               ///< Where smooth turning is going, in radians,
    std::optional<double> _currentRotation;  ///< and where it has got to.

    double _hitPoints = 0;
    double _hitPointsOriginal = 0;
    int _score = 0;
    int _shotMaxY = 0;
    HitFlicker _flicker;
    bool _showAlmostDead = false;
    double _dieRotation = 0;
    double _framesSinceBurst = 0;  ///< In frames at 60 a second.
};

}  // namespace zumlet
