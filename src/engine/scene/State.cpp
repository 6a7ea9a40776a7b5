/*
 * Runs each frame as a sweep of removed objects, a sensor step and then the object updates.
 * Removal only nulls an object's entry in the list, so indexes stay valid while objects come and
 * go. The next update erases the entry and destroys what it owned.
 */
#include "engine/scene/State.h"

#include <algorithm>
#include <utility>

namespace zumlet {

State::State() {
    attach(_world);
}

State::~State() {
    // Objects that belong to someone else can outlive the state, so their pointer back to it is
    // cleared.
    forEachObject([](GameObject& object) {
        object.leavingState();
        object._state = nullptr;
    });
}

void State::update(double seconds) {
    dropRemoved();
    _sensors.step();
    // Goes by index because an update may add objects and so reallocate the list.
    for (std::size_t i = 0, count = _objects.size(); i < count; ++i) {
        GameObject* const object = _objects[i].object;
        if (object && object->updateCallEnabled) object->update(seconds);
    }
}

void State::addObject(GameObject& object) {
    if (object._state) return;
    _objects.push_back({&object, nullptr});
    object._state = this;
    placeInGroup(object);
    object.enteredState();
}

void State::removeObject(GameObject& object) {
    if (object._state != this) return;
    object.leavingState();
    object.removeFromParent();
    detach(object);
}

void State::placeInGroup(GameObject& object) {
    const auto [group, isNew] = _groups.try_emplace(object._group);
    // The map is sorted, so a group that falls between two existing ones is attached at index 1
    // and draws between them.
    if (isNew) _world.attachAt(group->second, static_cast<std::size_t>(std::distance(_groups.begin(), group)));
    group->second.attach(object);
}

void State::detach(GameObject& object) {
    std::ranges::find(_objects, &object, &Entry::object)->object = nullptr;
    object._state = nullptr;
    _hasRemoved = true;
}

void State::dropRemoved() {
    // Destroying an object may remove others that it owns.
    while (std::exchange(_hasRemoved, false)) {
        for (Entry& entry : _objects) {
            if (!entry.object) entry.owned.reset();
        }
        // An entry removed during the loop above may still own its object, so it stays for the
        // next pass.
        std::erase_if(_objects, [](const Entry& entry) { return !entry.object && !entry.owned; });
    }
}

}  // namespace zumlet
