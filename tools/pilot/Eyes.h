#pragma once

#include <deque>
#include <vector>

#include "engine/runtime/Geometry.h"

namespace zumlet {

class InGame;
class Node;

/// One thing on the screen, as a player would judge it.
struct Sighting {
    enum class Kind { Shot, Enemy, Boss, Plug, TimerBoss, Obstacle, Pollen, PowerUp, Warning };

    const Node* identity;  ///< Only ever compared.
    Kind kind;
    Point position;
    Point velocity;  ///< Pixels a second.
    Point halfSize;
    double rotation;
    double hitPoints = 0;
    bool windsUp = false;  ///< A boss that is about to dash.

    bool isPrize() const { return kind == Kind::Pollen || kind == Kind::PowerUp; }
    bool isTarget() const { return kind == Kind::Enemy || kind == Kind::Boss || kind == Kind::Plug; }
    Point positionIn(double seconds) const { return position + velocity * seconds; }
};

/// A pilot's sight: only what is on the screen, and only after a human's reaction time. Like a human, it assumes that
/// things have gone on straight since.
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
