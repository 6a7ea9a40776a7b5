#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "engine/scene/SensorObject.h"

namespace zumlet {

/// Finds the sensors that have begun to overlap since the last step. Sensors are sorted into a coarse grid by
/// category, so the hundreds of shots that ignore one another are never compared.
class SensorWorld {
public:
    SensorWorld();

    void add(SensorObject& sensor);
    void remove(SensorObject& sensor);

    /// Tells both sides of each new contact, in the order in which they met within the step, and the oldest sensors
    /// first among those that met at once.
    void step();

    /// Visits the sensors that are switched on, oldest first.
    template <typename Visitor>
    void forEachSensor(Visitor visit) const {
        for (const Body& body : _bodies) {
            if (body.sensor) visit(*body.sensor);
        }
    }

private:
    // The grid covers the screen and a rim. Whatever lies further out counts as in the rim.
    static constexpr int CELL_SIZE = 64;
    static constexpr int COLUMNS = 22;
    static constexpr int ROWS = 14;
    static constexpr int NO_ENTRY = -1;

    struct Body {
        SensorObject* sensor;  ///< Null once removed.
        std::uint64_t serial;  ///< Rises with each `add`, so a reused sensor is a new body.
        Rect reach;            ///< Around the box at any rotation.
    };

    struct Contact {
        std::uint64_t olderSerial;
        std::uint64_t newerSerial;
        std::size_t older;
        std::size_t newer;
        double when;  ///< The share of the step at which they first met.

        friend bool operator<(const Contact& a, const Contact& b) {
            return a.olderSerial != b.olderSerial ? a.olderSerial < b.olderSerial : a.newerSerial < b.newerSerial;
        }
    };

    struct Entry {
        std::size_t body;
        int next;
    };

    static int column(double x);
    static int row(double y);

    void closeGaps();
    void findContacts();
    void meetOccupants(std::size_t body, int cell);
    void occupy(std::size_t body, int cell);
    void report(std::size_t listener, std::size_t other) const;

    std::vector<Body> _bodies;
    std::uint64_t _nextSerial = 0;
    std::vector<Contact> _contacts;
    std::vector<Contact> _previousContacts;
    std::vector<const Contact*> _newContacts;

    std::array<unsigned, COLUMNS * ROWS> _categoriesInCell{};
    std::vector<std::array<int, SensorFilter::CATEGORIES>> _firstEntry;
    std::vector<Entry> _entries;
};

}  // namespace zumlet
