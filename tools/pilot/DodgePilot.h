#pragma once

#include <vector>

#include "pilot/Eyes.h"
#include "pilot/WayFinder.h"

namespace zumlet {

/// Which way the keys are held: -1, 0 or 1 on each axis.
struct Heading {
    int x = 0;
    int y = 0;
};

/// A decent player for one stage. Every frame it picks a place to be, in line with a target or on the way of a prize,
/// tries a few short flights in its head, and starts the one that is safest and ends nearest. It judges in seconds and
/// design pixels, so that it plays the same game at every frame rate.
class DodgePilot {
public:
    /// Called every frame, from the stage's first.
    Heading steer(const InGame& stage, int frameRate);

private:
    /// So far in one direction, then still.
    struct Flight {
        Heading heading;
        double seconds = 0;
    };

    void plan(const InGame& stage, Moment now);
    void noteDangers(std::span<const Sighting> things, Point beeHalfSize);
    Point chooseSideGoal(std::span<const Sighting> things) const;
    Point chooseVerticalGoal(std::span<const Sighting> things) const;
    Point placeAfter(const Flight& flight, double seconds) const;
    double risk(const Flight& flight) const;

    Eyes _eyes;
    WayFinder _ways;
    std::vector<Clearance> _threats;
    std::vector<Rect> _suspectLanes;
    Point _bee;
    Rect _area;
    Heading _heading;
    long _frames = 0;
    Point _lastBee;
    Point _beeVelocity;
};

}  // namespace zumlet
