#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/display/Node.h"

namespace zumlet {

/// A node made of other nodes, the later above the earlier. It owns the children that it made or adopted; an attached
/// child belongs to someone else, usually as a plain member.
class Container : public Node {
public:
    ~Container() override;

    /// In its own space: nothing outside is drawn or touched.
    std::optional<Rect> clip;

    template <typename Kind, typename... Args>
    Kind& add(Args&&... args) {
        return adopt(std::make_unique<Kind>(std::forward<Args>(args)...));
    }

    template <typename Kind>
    Kind& adopt(std::unique_ptr<Kind> child) {
        Kind& node = *child;
        attach(node);
        _children.back().owned = std::move(child);
        return node;
    }

    /// Puts a node on top, or at an index from the bottom. It leaves its former parent; if that one owned it, this one
    /// now does.
    void attach(Node& child) { attachAt(child, _children.size()); }
    void attachAt(Node& child, std::size_t index);

    /// Children that it owns are destroyed.
    void remove(Node& child) { release(child); }
    void removeChildren();

    /// Takes a child out alive, and hands it over if it was owned.
    std::unique_ptr<Node> release(Node& child);

    std::size_t childCount() const { return _children.size(); }
    Node& childAt(std::size_t index) const { return *_children[index].node; }

    /// Whether the node is this one or a descendant.
    bool contains(const Node& node) const;

    /// Around all children, hidden ones too.
    Rect localBounds() const override;
    Node* hitTest(Point point) override;

protected:
    void drawContent(DrawList& list, const DrawState& state) const override;

private:
    struct Child {
        Node* node;
        std::unique_ptr<Node> owned;
    };

    std::vector<Child> _children;
};

}  // namespace zumlet
