/*
 * Keeps children in a list from bottom to top, each with an owning pointer that is null if the
 * child belongs to someone else. A child changes parent through `release` and `attachAt`, which
 * keep the list and the child's `_parent` in step. Drawing walks the list forwards and hit testing
 * backwards, so the topmost picture is touched first.
 */
#include "engine/display/Container.h"

#include <algorithm>

namespace zumlet {

Container::~Container() {
    removeChildren();
}

void Container::attachAt(Node& child, std::size_t index) {
    // Taken out before the index is limited, so the index counts without the child: in A, B, C,
    // attaching A at 2 gives B, C, A.
    std::unique_ptr<Node> owned = child._parent ? child._parent->release(child) : nullptr;
    const auto place = static_cast<std::ptrdiff_t>(std::min(index, _children.size()));
    _children.insert(_children.begin() + place, {&child, std::move(owned)});
    child._parent = this;
}

std::unique_ptr<Node> Container::release(Node& child) {
    if (child._parent != this) return nullptr;
    // The base of a reverse iterator lies one past its element, hence the step back.
    const auto place = std::ranges::find(_children.rbegin(), _children.rend(), &child, &Child::node).base() - 1;
    // Ownership is moved out before the erase, so an owned child dies only once the list is whole
    // again and no longer names it.
    std::unique_ptr<Node> owned = std::move(place->owned);
    _children.erase(place);
    child._parent = nullptr;
    return owned;
}

void Container::removeChildren() {
    // One at a time, because a child's destructor may take siblings with it.
    while (!_children.empty()) remove(*_children.back().node);
}

bool Container::contains(const Node& node) const {
    const Node* ancestor = &node;
    while (ancestor && ancestor != this) ancestor = ancestor->parent();
    return ancestor != nullptr;
}

Rect Container::localBounds() const {
    std::optional<Rect> all;
    for (const Child& child : _children) {
        const Rect box = child.node->bounds();
        // Boxes without any extent are skipped, or an empty child would stretch the result to its
        // position.
        if (box.width > 0 || box.height > 0) all = all ? united(*all, box) : box;
    }
    if (!all) return {};
    return clip ? intersection(*all, *clip) : *all;
}

Node* Container::hitTest(Point point) {
    if (!visible || !touchable || (clip && !clip->contains(point))) return nullptr;
    for (auto child = _children.rbegin(); child != _children.rend(); ++child) {
        if (Node* hit = child->node->hitTest(child->node->transform().inverse().apply(point))) return hit;
    }
    return nullptr;
}

void Container::drawContent(DrawList& list, const DrawState& state) const {
    const Rect outerClip = list.clip();
    // Intersected with the clip already in force, so a nested container can only narrow it.
    if (clip) list.setClip(intersection(outerClip, state.transform.apply(*clip)));
    for (const Child& child : _children) child.node->draw(list, state);
    list.setClip(outerClip);
}

}  // namespace zumlet
