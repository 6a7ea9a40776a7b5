#pragma once

#include <deque>
#include <vector>

#include "engine/runtime/Geometry.h"

namespace zumlet {

class InGame;
class Node;

/// The pilot sees, judges and steers in design pixels, those of the 1280x720 play area, at every size of screen; the
/// game's positions and sizes are in the screen's pixels. These are the only ways from the one to the other. On a
/// screen cropped top and bottom, the play area is the 16:9 band at the top: the rest is not part of the game.
namespace design {

inline constexpr Rect PLAY_AREA{0, 0, 1280, 720};

double fromScreen(double pixels);
Point fromScreen(Point onScreen);
Rect fromScreen(const Rect& onScreen);

}  // namespace design

/// One thing in the play area, as a player would judge it, in design pixels.
struct Sighting {
    enum class Kind { Shot, Enemy, Boss, Plug, TimerBoss, Obstacle, Pollen, PowerUp, Warning };

    const Node* identity;  ///< Only ever compared.
    Kind kind;
    Point position;
    Point velocity;  ///< Design pixels a second.
    Point halfSize;
    double rotation;
    double hitPoints = 0;
    bool windsUp = false;  ///< A boss that is about to dash.

    bool isPrize() const { return kind == Kind::Pollen || kind == Kind::PowerUp; }
    bool isTarget() const { return kind == Kind::Enemy || kind == Kind::Boss || kind == Kind::Plug; }
    Point positionIn(double seconds) const { return position + velocity * seconds; }
};

/// A running frame of a stage. Two of them at the same rate are an exact number of seconds apart, whatever the rate.
struct Moment {
    long frame = 0;
    int frameRate = 60;

    double secondsSince(Moment earlier) const { return static_cast<double>(frame - earlier.frame) / frameRate; }
};

/// A pilot's sight: only what is in the play area, and only after a human's reaction time. Like a human, it assumes
/// that things have gone on straight since. It judges in seconds, so that it sees the same at every frame rate.
class Eyes {
public:
    static constexpr double REACTION_SECONDS = 0.2;
    /// How far apart two glances must be to judge a speed by.
    static constexpr double JUDGING_SECONDS = 0.05;

    /// Takes in the stage as it is now. Called every frame.
    void glance(const InGame& stage, Moment now);

    /// Where things should be by now, judged from what was seen at least a reaction time ago. Empty before then.
    const std::vector<Sighting>& look(Moment now);

private:
    struct Glance {
        Moment taken;
        std::vector<Sighting> things;
    };

    std::deque<Glance> _glances;
    std::vector<Sighting> _belief;
};

}  // namespace zumlet
