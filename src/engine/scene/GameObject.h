#pragma once

#include <string_view>

#include "engine/display/Container.h"

namespace zumlet {

class State;

/// Where an object draws in its state: higher groups above lower ones, and within a group, higher ranks above lower
/// ones. Giving objects of one atlas one rank keeps them in one batch.
struct DrawGroup {
    double number = 0;
    int rank = 0;

    friend constexpr auto operator<=>(const DrawGroup&, const DrawGroup&) = default;
};

/// Something that a state updates every frame and draws in one of its groups. Its pictures are its children, so they
/// follow its position and rotation. It takes no touches unless it asks to, and leaves its state when it is destroyed.
class GameObject : public Container {
public:
    /// The name must outlive the object: a literal.
    explicit GameObject(std::string_view name = {});
    ~GameObject() override;

    /// While false, `update` is not called.
    bool updateCallEnabled = true;

    virtual void update(double /*seconds*/) {}

    std::string_view name() const { return _name; }

    double group() const { return _group.number; }
    void setGroup(double number, int rank = 0);

    /// The state that it has been added to, if any.
    State* state() const { return _state; }

protected:
    virtual void enteredState() {}
    virtual void leavingState() {}

private:
    friend class State;

    std::string_view _name;
    DrawGroup _group;
    State* _state = nullptr;
};

}  // namespace zumlet
