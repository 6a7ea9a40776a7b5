#pragma once

#include <vector>

#include "engine/display/Node.h"
#include "engine/runtime/HostEvents.h"

namespace zumlet {

/// Turns pointers into touches with phases and sends each to the node on which it began. Moves are merged between
/// dispatches; no beginning and no end is ever merged away.
class TouchRouter {
public:
    explicit TouchRouter(Node& root) : _root(root) {}

    /// The position is in the root's space.
    void queue(const PointerEvent& event) { _queue.push_back(event); }
    void dispatch();

private:
    struct Finger {
        Touch touch;
        NodeWatch target;
    };

    void apply(const PointerEvent& event);
    Finger* find(int id);
    void flush();
    void send(Node& target);

    Node& _root;
    std::vector<PointerEvent> _queue;
    std::vector<Finger> _fingers;
    std::vector<Touch> _sent;
    std::vector<NodeWatch> _chain;
};

}  // namespace zumlet
