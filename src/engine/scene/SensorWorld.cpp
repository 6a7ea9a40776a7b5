#include "engine/scene/SensorWorld.h"

#include <algorithm>
#include <bit>

#include "engine/runtime/Convert.h"
#include "engine/scene/TurnedBox.h"

namespace zumlet {
namespace {

constexpr std::size_t USUAL_CONTACTS = 256;

TurnedBox boxOf(const SensorObject& sensor, Point trail = {}) {
    return {sensor.position(), sensor.sensorWidth, sensor.sensorHeight, sensor.rotation, trail};
}

/// Whether two sensors met at any moment of their last step, as each moved along its own trail: that is, whether the
/// one, drawn out over what it moved relative to the other, overlaps the other where it is now. Two sensors that move
/// alike, however fast, meet only where they are. If they met, `when` is the share of the step at which they first
/// did: 0 for sensors that did not move relative to each other.
bool met(const SensorObject& one, const SensorObject& other, double& when) {
    const TurnedBox swept = boxOf(one, one.sensorTrail - other.sensorTrail);
    const TurnedBox still = boxOf(other);
    if (!swept.overlaps(still)) return false;
    when = swept.firstOverlapAlongTrail(still);
    return true;
}

Rect reachOf(const SensorObject& sensor) {
    const double diagonal =
        std::sqrt(sensor.sensorWidth * sensor.sensorWidth + sensor.sensorHeight * sensor.sensorHeight);
    const Point trail = sensor.sensorTrail;
    return {std::min(sensor.x, sensor.x - trail.x) - diagonal / 2,
            std::min(sensor.y, sensor.y - trail.y) - diagonal / 2, diagonal + std::abs(trail.x),
            diagonal + std::abs(trail.y)};
}

}  // namespace

SensorWorld::SensorWorld() {
    _contacts.reserve(USUAL_CONTACTS);
    _previousContacts.reserve(USUAL_CONTACTS);
    _newContacts.reserve(USUAL_CONTACTS);
}

void SensorWorld::add(SensorObject& sensor) {
    sensor._world = this;
    sensor._slot = _bodies.size();
    _bodies.push_back({&sensor, _nextSerial++, {}});
}

void SensorWorld::remove(SensorObject& sensor) {
    _bodies[sensor._slot].sensor = nullptr;
    sensor._world = nullptr;
}

void SensorWorld::step() {
    closeGaps();
    std::swap(_contacts, _previousContacts);
    findContacts();
    // The new contacts in the order in which they happened within the step, so that a shot that reaches two things
    // in one long step hits the one that it reached first. Within a moment, the oldest sensors first.
    _newContacts.clear();
    for (const Contact& contact : _contacts) {
        if (!std::binary_search(_previousContacts.begin(), _previousContacts.end(), contact)) {
            _newContacts.push_back(&contact);
        }
    }
    std::sort(_newContacts.begin(), _newContacts.end(),
              [](const Contact* a, const Contact* b) { return a->when != b->when ? a->when < b->when : *a < *b; });
    for (const Contact* contact : _newContacts) {
        report(contact->older, contact->newer);
        report(contact->newer, contact->older);
    }
}

int SensorWorld::column(double x) {
    return std::clamp(truncate(x / CELL_SIZE + 1), 0, COLUMNS - 1);
}

int SensorWorld::row(double y) {
    return std::clamp(truncate(y / CELL_SIZE + 1), 0, ROWS - 1);
}

void SensorWorld::closeGaps() {
    std::erase_if(_bodies, [](const Body& body) { return !body.sensor; });
    for (std::size_t slot = 0; slot < _bodies.size(); ++slot) _bodies[slot].sensor->_slot = slot;
}

void SensorWorld::findContacts() {
    _contacts.clear();
    if (_bodies.empty()) return;
    _entries.clear();
    _categoriesInCell.fill(0);
    _firstEntry.resize(_categoriesInCell.size());
    for (std::size_t body = 0; body < _bodies.size(); ++body) {
        const Rect reach = _bodies[body].reach = reachOf(*_bodies[body].sensor);
        const int left = column(reach.left());
        const int right = column(reach.right());
        for (int r = row(reach.top()), bottom = row(reach.bottom()); r <= bottom; ++r) {
            for (int c = left; c <= right; ++c) {
                meetOccupants(body, r * COLUMNS + c);
                occupy(body, r * COLUMNS + c);
            }
        }
    }
    std::sort(_contacts.begin(), _contacts.end());
}

void SensorWorld::meetOccupants(std::size_t body, int cell) {
    const Body& newer = _bodies[body];
    const SensorFilter& filter = newer.sensor->_filter;
    for (unsigned wanted = filter.sensed & _categoriesInCell[cell]; wanted != 0; wanted &= wanted - 1) {
        for (int at = _firstEntry[cell][std::countr_zero(wanted)]; at != NO_ENTRY; at = _entries[at].next) {
            const Body& older = _bodies[_entries[at].body];
            if (!older.reach.intersects(newer.reach)) continue;
            // Two bodies may share several cells. They meet in the one where their overlap begins.
            const int firstShared =
                row(std::max(older.reach.y, newer.reach.y)) * COLUMNS + column(std::max(older.reach.x, newer.reach.x));
            const bool sensedBack = (older.sensor->_filter.sensed >> filter.category & 1U) != 0;
            double when = 0;
            if (firstShared == cell && sensedBack && met(*older.sensor, *newer.sensor, when)) {
                _contacts.push_back({older.serial, newer.serial, _entries[at].body, body, when});
            }
        }
    }
}

void SensorWorld::occupy(std::size_t body, int cell) {
    const int category = _bodies[body].sensor->_filter.category;
    const bool occupied = (_categoriesInCell[cell] >> category & 1U) != 0;
    int& first = _firstEntry[cell][category];
    _entries.push_back({body, occupied ? first : NO_ENTRY});
    first = static_cast<int>(_entries.size()) - 1;
    _categoriesInCell[cell] |= 1U << category;
}

void SensorWorld::report(std::size_t listener, std::size_t other) const {
    SensorObject* const told = _bodies[listener].sensor;
    SensorObject* const met = _bodies[other].sensor;
    if (told && met) told->beginContact(*met);
}

}  // namespace zumlet
