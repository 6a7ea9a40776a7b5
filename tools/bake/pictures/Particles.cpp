/*
 * Checks a particle configuration against tables of allowed names. checkParticles compares the
 * root with ROOT and looks up each child element in SETTINGS; both then go through
 * checkAttributes, which tests an attribute's name before its value. The first mismatch ends the
 * whole check through fail, so one run reports one problem.
 */
#include "bake/pictures/Particles.h"

#include <algorithm>

#include "bake/jobs/Job.h"
#include "bake/jobs/Text.h"

namespace zumlet::bake {
namespace {

// The attributes are one text of names parted by spaces, which isAmong splits at each lookup.
struct Element {
    std::string_view name;
    std::string_view attributes;
};

constexpr Element ROOT = {"particles", "max rate blend"};
constexpr Element SETTINGS[] = {
    {"spawn", "x y"},
    {"life", "value variance"},
    {"angle", "value variance"},
    {"speed", "value variance drag"},
    {"gravity", "x y"},
    {"rotation", "value variance"},
    {"spin", "value variance"},
    {"start", "size variance color alpha"},
    {"end", "size variance color alpha"},
};
constexpr std::string_view BLEND_MODES = "normal add multiply screen erase";

bool isAmong(std::string_view words, std::string_view word) {
    return std::ranges::count(split(words), word) > 0;
}

// The length is tested first, so front() is never called on an empty text. "#1a2B3c" passes, while
// "#fff" is too short.
bool isColour(std::string_view text) {
    return text.size() == std::string_view("#rrggbb").size() && text.front() == '#' &&
           text.find_first_not_of("0123456789abcdefABCDEF", 1) == std::string_view::npos;
}

void checkValue(std::string_view name, std::string_view value) {
    if (name == "blend") {
        if (!isAmong(BLEND_MODES, value)) fail("\"{}\" is not one of: {}", value, BLEND_MODES);
    } else if (name == "color") {
        if (!isColour(value)) fail("\"{}\" is not #rrggbb", value);
    } else {
        // The number itself is dropped: the call is made for the error that a malformed value
        // raises.
        toNumber(value);
    }
}

void checkAttributes(pugi::xml_node node, const Element& element) {
    for (const pugi::xml_attribute attribute : node.attributes()) {
        const std::string_view name = attribute.name();
        if (!isAmong(element.attributes, name)) fail("<{}> has no attribute {}", element.name, name);
        within(fmt::format("{} of <{}>", name, element.name), [&] { checkValue(name, attribute.value()); });
    }
}

}  // namespace

void checkParticles(pugi::xml_node root) {
    if (root.name() != ROOT.name) fail("the root must be <{}>", ROOT.name);
    checkAttributes(root, ROOT);
    for (const pugi::xml_node child : root.children()) {
        // Comments and text between the settings have no name to look up, so they are passed over.
        if (child.type() != pugi::node_element) continue;
        const auto* const element = std::ranges::find(SETTINGS, child.name(), &Element::name);
        if (element == std::end(SETTINGS)) fail("there is no setting <{}>", child.name());
        checkAttributes(child, *element);
    }
}

}  // namespace zumlet::bake
