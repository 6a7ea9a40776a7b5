#pragma once

#include <cmath>
#include <pugixml.hpp>

namespace zumlet {

/// A numeric attribute of a descriptor; `fallback` if it is missing or beyond any sensible measure.
inline double xmlNumber(pugi::xml_node element, const char* attribute, double fallback = 0) {
    constexpr double LARGEST = 1e7;
    const double value = element.attribute(attribute).as_double(fallback);
    return std::abs(value) <= LARGEST ? value : fallback;
}

}  // namespace zumlet
