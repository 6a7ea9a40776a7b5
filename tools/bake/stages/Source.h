#pragma once

#include "bake/stages/Line.h"

namespace zumlet::bake {

/// The lines of some YAML files under content/stages/, not yet interpreted.
struct Source {
    std::map<std::string, std::vector<Line>> paths;
    /// The obstacle boxes that each picture carries.
    std::map<std::string, std::vector<Line>> solids;
    std::vector<Line> scenery;
    std::vector<Line> timeline;

    /// Adds one file's text. Throws for an unknown section, or a name that is already taken.
    void add(const std::string& yaml, const std::string& fileName);
};

}  // namespace zumlet::bake
