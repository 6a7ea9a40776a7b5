#pragma once

#include <string>
#include <vector>

#include "bake/stages/Point.h"

namespace zumlet::bake {

inline constexpr double GAME_DEPTH = 17;

/// How a stage's level reader turns the coordinates of its file into places on the screen. All values are pixels on the
/// axis of travel.
struct Scroll {
    bool isVertical;
    /// 1 when the scenery travels toward lower coordinates.
    double direction;
    /// Of the plane of the game, per second, on NORMAL.
    double speed;
    /// An enemy or an event is released when the stage has travelled from this coordinate to its own.
    double releaseOrigin;
    /// Scenery that is there at the start stands at its coordinate less this.
    double startOffset;
    /// On the screen: where later scenery is created, and the limit behind which scenery never is.
    double creationLine;
    double rearLimit;

    static const Scroll& ofStage(int stage);
    /// The file of the title screen, and the two stages whose scenery only shifts with the bee.
    static bool hasStillScenery(int stage) { return stage == 0 || stage == 2 || stage == 16; }

    double along(Point point) const { return isVertical ? point.imag() : point.real(); }
    Point axis() const { return isVertical ? Point(0, 1) : Point(1, 0); }
    bool takesEnemies() const { return direction > 0; }
};

/// Converts seconds on NORMAL into pixels travelled, through a stage's changes of speed.
class Odometer {
public:
    explicit Odometer(double fullSpeed) : _fullSpeed(fullSpeed), _legs{{0, 0, fullSpeed}} {}

    /// Changes must come in order of time.
    void changeSpeed(double seconds, double percent);
    double distanceAt(double seconds) const;
    /// When the scroll stops for good; infinite if it never does.
    double stopTime() const;
    /// "12.5" is a time; "3000px" is when the stage has travelled that far.
    double toTime(const std::string& text) const;

private:
    struct Leg {
        double start, distance, speed;
    };
    const Leg& legAt(double seconds) const;

    double _fullSpeed;
    std::vector<Leg> _legs;
};

}  // namespace zumlet::bake
