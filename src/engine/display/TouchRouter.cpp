/*
 * Replays the queued pointer events in order on a list of fingers and tells the touched nodes what
 * changed. A move is just noted on its finger, while a beginning or an end flushes before and
 * after itself, so that neither overwrites a phase still waiting to be sent. Sending a touch makes
 * it stationary, which marks it as delivered.
 */
#include "engine/display/TouchRouter.h"

#include <algorithm>

#include "engine/display/Container.h"

namespace zumlet {

void TouchRouter::dispatch() {
    // By index and by value: a listener may queue more.
    for (std::size_t i = 0; i < _queue.size(); ++i) apply(PointerEvent(_queue[i]));
    _queue.clear();
    flush();
}

void TouchRouter::apply(const PointerEvent& event) {
    using Kind = PointerEvent::Kind;
    Finger* finger = find(event.id);
    if (event.kind == Kind::Down) {
        // The same id going down twice ends the earlier touch first, which keeps ids unique in
        // `_fingers`.
        if (finger) apply({Kind::Cancel, event.id, finger->touch.position});
        flush();
        _fingers.push_back(
            {{event.id, TouchPhase::Began, event.position, event.position}, NodeWatch(_root.hitTest(event.position))});
        flush();
    } else if (finger && event.kind == Kind::Move) {
        if (event.position == finger->touch.position) return;
        // `previous` stays at the last sent position: moves from 10 to 12 to 15 arrive as one
        // movement of 5.
        finger->touch.phase = TouchPhase::Moved;
        finger->touch.position = event.position;
    } else if (finger) {
        flush();
        finger->touch.phase = TouchPhase::Ended;
        finger->touch.cancelled = event.kind == Kind::Cancel;
        if (!finger->touch.cancelled) finger->touch.position = event.position;
        flush();
        std::erase_if(_fingers, [&](const Finger& other) { return other.touch.id == event.id; });
    }
}

TouchRouter::Finger* TouchRouter::find(int id) {
    const auto found = std::ranges::find(_fingers, id, [](const Finger& finger) { return finger.touch.id; });
    return found == _fingers.end() ? nullptr : &*found;
}

void TouchRouter::flush() {
    for (const Finger& finger : _fingers) {
        // `send` settles every finger on that node, so two moved fingers on one node make one
        // event.
        if (finger.touch.phase != TouchPhase::Stationary && finger.target.get()) send(*finger.target.get());
    }
}

void TouchRouter::send(Node& target) {
    _sent.clear();
    for (Finger& finger : _fingers) {
        if (finger.target.get() != &target) continue;
        _sent.push_back(finger.touch);
        finger.touch.phase = TouchPhase::Stationary;
        finger.touch.previous = finger.touch.position;
    }

    _chain.clear();
    // The path is fixed before any listener runs, and watched because listeners may destroy nodes
    // on it.
    for (Node* node = &target; node; node = node->parent()) _chain.emplace_back(node);
    TouchEvent event{.touches = _sent};
    for (const NodeWatch& link : _chain) {
        event.target = _chain.front().get();
        if (Node* node = link.get()) node->touched.emit(event);
        if (event.stopped) return;
    }
}

}  // namespace zumlet
