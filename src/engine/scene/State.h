#pragma once

#include <map>
#include <memory>
#include <vector>

#include "engine/scene/GameObject.h"
#include "engine/scene/SensorWorld.h"

namespace zumlet {

/// One screen of the game: its objects, their draw groups and their sensors. Plain display nodes added to a state draw
/// above all groups and ignore the camera. Objects may come and go during an update.
class State : public Container {
public:
    State();
    ~State() override;

    /// Called once, when the state has become the current one.
    virtual void initialize() {}

    /// Reports new contacts, then updates the objects in the order in which they were added. One that is added
    /// meanwhile is first updated in the next frame.
    virtual void update(double seconds);

    /// Makes an object that the state owns, and adds it.
    template <typename Kind, typename... Args>
    Kind& spawn(Args&&... args) {
        auto made = std::make_unique<Kind>(std::forward<Args>(args)...);
        Kind& object = *made;
        addObject(object);
        _objects.back().owned = std::move(made);
        return object;
    }

    /// Adds an object that belongs to someone else. Adding it again changes nothing.
    void addObject(GameObject& object);

    /// If the state owns the object, it is destroyed before the next update.
    void removeObject(GameObject& object);

    /// The point of the world that shows at the top left corner.
    Point cameraPosition() const { return {-_world.x, -_world.y}; }
    void setCameraPosition(Point position) { _world.setPosition(-position.x, -position.y); }

    SensorWorld& sensors() { return _sensors; }
    const SensorWorld& sensors() const { return _sensors; }

    /// Visits every object, in the order of their updates.
    template <typename Visitor>
    void forEachObject(Visitor visit) const {
        for (const Entry& entry : _objects) {
            if (entry.object) visit(*entry.object);
        }
    }

private:
    friend class GameObject;

    struct Entry {
        GameObject* object;  ///< Null once removed.
        std::unique_ptr<GameObject> owned;
    };

    void placeInGroup(GameObject& object);
    void detach(GameObject& object);
    void dropRemoved();

    Container _world;
    std::map<DrawGroup, Container> _groups;
    SensorWorld _sensors;
    std::vector<Entry> _objects;
    bool _hasRemoved = false;
};

}  // namespace zumlet
