/*
 * Places nodes in the tree, finds them by point and draws them. A node's transform leads to its
 * parent's space, and the stage transform multiplies these up to the root. Drawing passes the
 * combined transform, alpha and blend mode down, while watches share one anchor that the
 * destructor sets to null.
 */
#include "engine/display/Node.h"

#include <cmath>

#include "engine/display/Container.h"

namespace zumlet {

Node::~Node() {
    if (_anchor) *_anchor = nullptr;
    removeFromParent();
}

void Node::centrePivot() {
    const Point centre = localBounds().centre();
    pivotX = centre.x;
    pivotY = centre.y;
}

void Node::setWidth(double width) {
    // The scale goes back to 1 first so that `width()` measures the unscaled node: 50 units asked
    // to be 100 give a scale of 2. A node without width keeps the scale of 1.
    scaleX = 1;
    if (const double unscaled = this->width(); unscaled != 0) scaleX = width / unscaled;
}

void Node::setHeight(double height) {
    scaleY = 1;
    if (const double unscaled = this->height(); unscaled != 0) scaleY = height / unscaled;
}

Transform Node::transform() const {
    // The general product below with a cosine of 1 and a sine of 0. With x 100, pivotX 10 and
    // scaleX 2 the offset is 80, which puts the pivot at 10 * 2 + 80 = 100.
    if (rotation == 0) return {scaleX, 0, 0, scaleY, x - pivotX * scaleX, y - pivotY * scaleY};
    const double cos = std::cos(rotation);
    const double sin = std::sin(rotation);
    return Transform{cos * scaleX, sin * scaleX, -sin * scaleY, cos * scaleY, x, y} *
           Transform{.tx = -pivotX, .ty = -pivotY};
}

Transform Node::stageTransform() const {
    return _parent ? _parent->stageTransform() * transform() : transform();
}

Point Node::localToStage(Point point) const {
    return stageTransform().apply(point);
}

Point Node::stageToLocal(Point point) const {
    return stageTransform().inverse().apply(point);
}

void Node::removeFromParent() {
    if (_parent) _parent->remove(*this);
}

void Node::moveToTop() {
    if (_parent) _parent->attach(*this);
}

Node* Node::hitTest(Point point) {
    return visible && touchable && localBounds().contains(point) ? this : nullptr;
}

void Node::draw(DrawList& list, const DrawState& parentState) const {
    if (!visible || alpha <= 0) return;
    const DrawState state{parentState.transform * transform(), parentState.alpha * std::min(alpha, 1.0),
                          blendMode == BlendMode::Inherit ? parentState.blendMode : blendMode, parentState.smooth};
    if (!_filter) return drawContent(list, state);

    list.beginLayer(*_filter);
    // The layer's content is drawn without the node's alpha and blend mode, since `endLayer`
    // applies them to the finished layer; passing them here too would apply them twice.
    drawContent(list, {.transform = state.transform, .smooth = state.smooth});
    list.endLayer(state.alpha, state.blendMode);
}

NodeWatch::NodeWatch(Node* node) {
    if (!node) return;
    // The anchor is made for the first watch and shared by later ones, so a node that nobody
    // watches allocates none.
    if (!node->_anchor) node->_anchor = std::make_shared<Node*>(node);
    _anchor = node->_anchor;
}

}  // namespace zumlet
