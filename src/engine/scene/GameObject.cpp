/*
 * Keeps an object's place in its state in line with its group and its lifetime.
 */
#include "engine/scene/GameObject.h"

#include "engine/scene/State.h"

namespace zumlet {

GameObject::GameObject(std::string_view name) : _name(name) {
    touchable = false;
}

GameObject::~GameObject() {
    if (_state) _state->detach(*this);
}

void GameObject::setGroup(double number, int rank) {
    const DrawGroup wanted{number, rank};
    // Setting the same group again costs no new placement.
    if (wanted == _group) return;
    _group = wanted;
    if (_state) _state->placeInGroup(*this);
}

}  // namespace zumlet
