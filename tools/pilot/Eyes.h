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

/// A pilot's sight: only what is in the play area, and only after a human's reaction time. Like a human, it assumes
/// that things have gone on straight since.
class Eyes {
public:
    static constexpr double REACTION_SECONDS = 0.2;

    /// Takes a glance, `interval` seconds after the last, and returns where things should be by now.
    const std::vector<Sighting>& look(const InGame& stage, double interval);

private:
    std::deque<std::vector<Sighting>> _glances;
    std::vector<Sighting> _belief;
};

}  // namespace zumlet
