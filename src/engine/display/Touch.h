#pragma once

#include <span>

#include "engine/runtime/Geometry.h"

namespace zumlet {

class Node;

enum class TouchPhase { Began, Moved, Stationary, Ended };

/// A finger, or the mouse with its button down, in stage units. It stays with the node on which it began.
struct Touch {
    int id = 0;
    TouchPhase phase = TouchPhase::Began;
    Point position;
    Point previous;
    bool cancelled = false;  ///< It ended because the system took it away, not because the finger lifted.

    Point movement() const { return position - previous; }
};

/// Goes to a touched node and then up through its ancestors.
struct TouchEvent {
    Node* target = nullptr;          ///< None once a listener has destroyed it.
    std::span<const Touch> touches;  ///< All that are on the target, the oldest first.
    bool stopped = false;

    /// Keeps the event from the ancestors.
    void stop() { stopped = true; }

    const Touch* find(TouchPhase phase) const {
        for (const Touch& touch : touches) {
            if (touch.phase == phase) return &touch;
        }
        return nullptr;
    }
};

}  // namespace zumlet
