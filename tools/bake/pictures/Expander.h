#pragma once

#include <unordered_map>

#include "bake/jobs/Job.h"
#include "bake/pictures/Variables.h"

namespace zumlet::bake {

/// Copies a drawing while working out our additions to SVG: variables, poses, includes and scattering. One expander
/// fills one document.
class Expander {
public:
    struct Scope {
        Variables variables;
        // The one being copied.
        fs::path file;
        int includeDepth = 0;
    };

    Expander(fs::path partsFolder, std::vector<std::string> pose)
        : _partsFolder(std::move(partsFolder)), _pose(std::move(pose)) {}

    /// Appends the children of `source`, all but <sprite> elements, to `target`.
    void copyChildren(pugi::xml_node source, pugi::xml_node target, const Scope& scope);

private:
    bool isDrawn(pugi::xml_node element, const Scope& scope) const;
    void copyElement(pugi::xml_node element, pugi::xml_node target, const Scope& scope);
    void copyInclude(pugi::xml_node include, pugi::xml_node target, const Scope& scope);
    void copyScatter(pugi::xml_node scatter, pugi::xml_node target, const Scope& scope);
    pugi::xml_node appendLike(pugi::xml_node element, const char* name, pugi::xml_node target, const Scope& scope);
    void renameTakenIds(pugi::xml_node first);

    fs::path _partsFolder;
    std::vector<std::string> _pose;
    std::map<fs::path, pugi::xml_document> _parts;
    std::unordered_map<std::string, pugi::xml_node> _idOwners;
    int _renamedIds = 0;
};

}  // namespace zumlet::bake
