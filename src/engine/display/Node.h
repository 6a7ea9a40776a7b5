#pragma once

#include <memory>

#include "engine/display/Touch.h"
#include "engine/gfx/DrawList.h"
#include "engine/runtime/Signal.h"

namespace zumlet {

class Container;

/// Anything in the display tree. It is scaled and turned about its pivot, and the pivot is put at (x, y) of its parent.
/// A node that is destroyed leaves its parent.
class Node {
public:
    Node() = default;
    Node(const Node&) = delete;
    Node& operator=(const Node&) = delete;
    virtual ~Node();

    double x = 0;
    double y = 0;
    double scaleX = 1;
    double scaleY = 1;
    double pivotX = 0;
    double pivotY = 0;
    double rotation = 0;  ///< Radians, clockwise.
    double alpha = 1;
    bool visible = true;
    bool touchable = true;
    BlendMode blendMode = BlendMode::Inherit;

    /// Touches on this node or on a descendant.
    Signal<TouchEvent&> touched;

    Point position() const { return {x, y}; }
    void setPosition(double newX, double newY) {
        x = newX;
        y = newY;
    }
    void setScale(double scale) { scaleX = scaleY = scale; }
    void centrePivot();

    /// The box around what it shows, in its own space and in its parent's.
    virtual Rect localBounds() const = 0;
    Rect bounds() const { return transform().apply(localBounds()); }

    /// As the parent sees it. The setters change the scale.
    double width() const { return bounds().width; }
    double height() const { return bounds().height; }
    void setWidth(double width);
    void setHeight(double height);

    /// From its own space to its parent's, and to the stage's.
    Transform transform() const;
    Transform stageTransform() const;
    Point localToStage(Point point) const;
    Point stageToLocal(Point point) const;

    Container* parent() const { return _parent; }

    /// Destroys the node if its parent owns it.
    void removeFromParent();
    void moveToTop();

    /// Replaces the node's filter, and returns the one it now holds.
    template <typename Kind>
    Kind& setFilter(Kind filter) {
        if (!_filter) _filter = std::make_unique<Filter>();
        return _filter->emplace<Kind>(std::move(filter));
    }

    /// The node's filter, if it is of that kind.
    template <typename Kind>
    Kind* filter() const {
        return std::get_if<Kind>(_filter.get());
    }

    bool hasFilter() const { return _filter != nullptr; }
    void clearFilter() { _filter.reset(); }

    /// The topmost visible, touchable node at a point of this node's own space.
    virtual Node* hitTest(Point point);

    void draw(DrawList& list, const DrawState& parentState) const;

protected:
    /// Draws what the node shows; `state` already holds the node's own transform, alpha and blend mode.
    virtual void drawContent(DrawList& list, const DrawState& state) const = 0;

private:
    friend class Container;
    friend class NodeWatch;

    Container* _parent = nullptr;
    std::unique_ptr<Filter> _filter;
    std::shared_ptr<Node*> _anchor;
};

/// A pointer to a node that becomes null when the node is destroyed.
class NodeWatch {
public:
    NodeWatch() = default;
    explicit NodeWatch(Node* node);

    Node* get() const { return _anchor ? *_anchor : nullptr; }

private:
    std::shared_ptr<Node*> _anchor;
};

}  // namespace zumlet
