/*
 * Registers a sensor with its state's sensor world while it is both in a state and sensing.
 */
#include "engine/scene/SensorObject.h"

#include <numbers>

#include "engine/scene/State.h"
#include "engine/scene/TurnedBox.h"

namespace zumlet {

SensorObject::SensorObject(std::string_view name, double width, double height, SensorFilter filter)
    : GameObject(name), sensorWidth(width), sensorHeight(height), _filter(filter) {}

SensorObject::~SensorObject() {
    // Called here because the base destructor can no longer reach this override.
    leavingState();
}

void SensorObject::setRotationDegrees(double degrees) {
    rotation = degrees * std::numbers::pi / 180;
}

void SensorObject::setSensing(bool sensing) {
    if (sensing == _sensing) return;
    _sensing = sensing;
    if (!sensing) {
        leavingState();
    } else if (state()) {
        enteredState();
    }
}

Rect SensorObject::sensorBounds() const {
    return TurnedBox(position(), sensorWidth, sensorHeight, rotation, sensorTrail).bounds();
}

void SensorObject::enteredState() {
    if (_sensing) state()->sensors().add(*this);
}

void SensorObject::leavingState() {
    // Null when not registered, so leaving twice does no harm.
    if (_world) _world->remove(*this);
}

}  // namespace zumlet
