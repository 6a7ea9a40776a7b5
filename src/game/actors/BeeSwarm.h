#pragma once

#include <vector>

#include "engine/runtime/Geometry.h"

namespace zumlet {

class SmallBee;
class State;

/// Steers a crowd of friendly bees, which are only for show. The bees belong to the state and outlive the swarm. Times
/// are in frames, and -1 leaves one to chance.
class BeeSwarm {
public:
    explicit BeeSwarm(State& state, int count = 10, bool sideways = false);

    /// Scatters the bees over the chosen edges. With more than one edge, some bees stay where they were.
    void initInBorders(const Rect& rect, bool top = true, bool right = true, bool bottom = true, bool left = true);
    void swarmToBox(const Rect& destBox, double time = -1, double delay = -1, double finalAlpha = 1);
    void leaveScreen(const Rect& rect, bool top = true, bool right = true, bool bottom = true, bool left = true);
    void crossScreenFrom(const Rect& rect, bool leftToRight = false, bool bottomToUp = false);

    void setLeaveTime(double minTime, double maxTime);
    void fadeIn(double time = 30);
    void allVisible();

    const std::vector<SmallBee*>& bees() const { return _bees; }

private:
    std::vector<SmallBee*> _bees;
};

}  // namespace zumlet
