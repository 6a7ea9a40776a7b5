#pragma once

#include <map>
#include <pugixml.hpp>
#include <string>
#include <vector>

namespace zumlet::bake {

/// One of the copies that a <scatter> element draws.
struct ScatteredCopy {
    /// Which of the element's children it shows.
    std::size_t child = 0;
    double x = 0;
    double y = 0;
    double scale = 1;
    double rotation = 0;
    double opacity = 1;
    bool isFlipped = false;
    std::map<std::string, std::string> variables;

    std::string transform() const;
};

/// The copies in drawing order, from the attributes of `scatter` alone.
std::vector<ScatteredCopy> scatterCopies(pugi::xml_node scatter, std::size_t childCount);

bool isScatterOption(std::string_view attribute);

}  // namespace zumlet::bake
