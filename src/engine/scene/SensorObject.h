#pragma once

#include <cstddef>
#include <cstdint>
#include <initializer_list>

#include "engine/scene/GameObject.h"

namespace zumlet {

class SensorWorld;

/// What a sensor is and what it senses. Two sensors meet only if each senses the other's category. A category is a
/// value of the game's own enum, below `CATEGORIES`.
struct SensorFilter {
    static constexpr int CATEGORIES = 16;

    template <typename Category>
    constexpr SensorFilter(Category own, std::initializer_list<Category> others) : category(static_cast<int>(own)) {
        for (const Category other : others) sensed |= 1U << static_cast<int>(other);
    }

    int category;
    unsigned sensed = 0;
};

/// A game object with a box around its position, turned by its rotation, that hears when another such box begins to
/// overlap it. Nothing is pushed: objects move themselves.
class SensorObject : public GameObject {
public:
    SensorObject(std::string_view name, double width, double height, SensorFilter filter);
    ~SensorObject() override;

    double sensorWidth;
    double sensorHeight;
    /// What it moved in its last step that a contact must also cover: the box has been at every place between
    /// position - trail and position. A pair meets if their boxes overlapped at any moment of that step, as both moved
    /// along their trails together, so what crosses the other's way in one long step cannot pass through it.
    Point sensorTrail;

    template <typename Category>
    bool is(Category category) const {
        return _filter.category == static_cast<int>(category);
    }

    void setRotationDegrees(double degrees);

    /// A sensor that is switched off reports nothing more and is not reported, even within the same step. Switched on
    /// again, it meets afresh whatever it overlaps. It starts on.
    void setSensing(bool sensing);
    bool isSensing() const { return _sensing; }

    /// The upright box around the turned sensor.
    Rect sensorBounds() const;

protected:
    virtual void beginContact(SensorObject& /*other*/) {}

    void enteredState() final;
    void leavingState() final;

private:
    friend class SensorWorld;

    SensorFilter _filter;
    bool _sensing = true;
    SensorWorld* _world = nullptr;
    std::size_t _slot = 0;
};

}  // namespace zumlet
