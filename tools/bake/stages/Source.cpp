/*
 * Sorts the text of YAML files into the four collections of a `Source`, as lines that remember
 * where they were written. `add` may be called for several files: scenery and timeline lines are
 * appended in the order of the calls, while a name must be unique among all the paths, or all the
 * solids, added so far.
 */
#include "bake/stages/Source.h"

#include <yaml-cpp/yaml.h>

#include "bake/jobs/Text.h"

namespace zumlet::bake {
namespace {

std::string placeOf(const YAML::Node& node, const std::string& fileName) {
    // yaml-cpp counts lines from 0, editors from 1.
    return fmt::format("{}:{}", fileName, node.Mark().line + 1);
}

/// A text holds lines between semicolons; a list holds texts.
void addLines(const YAML::Node& node, const std::string& fileName, std::vector<Line>& lines) {
    if (node.IsMap()) fail("{}: options are written name=value", placeOf(node, fileName));
    if (node.IsScalar()) {
        for (const auto& text : split(node.Scalar(), ";")) lines.emplace_back(text, placeOf(node, fileName));
    }
    // A scalar or an empty node has no items, so the recursion ends here.
    for (const auto& item : node) addLines(item, fileName, lines);
}

void addNamed(const YAML::Node& node, const std::string& fileName, std::map<std::string, std::vector<Line>>& table) {
    if (!node.IsMap() && !node.IsNull()) fail("{}: this section holds names", placeOf(node, fileName));
    for (const auto& entry : node) {
        const std::string name = entry.first.Scalar();
        const std::string place = placeOf(entry.first, fileName);
        if (name.find_first_of(" ,:;/=@") != std::string::npos) fail("{}: \"{}\" cannot be a name", place, name);
        // This must come before `table[name]` creates the entry below. An entry from an earlier
        // pass has a first line to point at, because an empty one throws.
        if (table.contains(name)) fail("{}: {} is already at {}", place, name, table[name].front().where());
        addLines(entry.second, fileName, table[name]);
        if (table[name].empty()) fail("{}: {} is empty", place, name);
    }
}

}  // namespace

void Source::add(const std::string& yaml, const std::string& fileName) {
    const YAML::Node root = within(fileName, [&] { return YAML::Load(yaml); });
    // An empty file is a null node: it passes and adds nothing.
    if (!root.IsMap() && !root.IsNull()) fail("{}: it must start with a section's name", fileName);
    for (const auto& section : root) {
        const std::string name = section.first.Scalar();
        if (name == "paths" || name == "solids") {
            addNamed(section.second, fileName, name == "paths" ? paths : solids);
        } else if (name == "scenery" || name == "timeline") {
            addLines(section.second, fileName, name == "scenery" ? scenery : timeline);
        } else {
            fail("{}: the sections are paths, solids, scenery and timeline", placeOf(section.first, fileName));
        }
    }
}

}  // namespace zumlet::bake
