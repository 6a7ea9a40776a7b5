/*
 * Reads a particle configuration from XML. Small readers take numbers, points and looks from
 * single elements, and `parse` puts them together. Absent elements fall back to defaults, but
 * malformed XML, a missing root, an unknown blend name or a bad colour rejects the whole text.
 */
#include "engine/display/ParticleConfig.h"

#include <algorithm>
#include <charconv>

#include "engine/display/XmlNumber.h"
#include "engine/runtime/Convert.h"

namespace zumlet {
namespace {

constexpr int MOST_PARTICLES = 4096;

// `fallback` stands in for the main value only; the variance is read from the attribute of that
// name on the same element.
ParticleConfig::Varied readVaried(pugi::xml_node element, const char* attribute = "value", double fallback = 0) {
    return {xmlNumber(element, attribute, fallback), xmlNumber(element, "variance")};
}

Point readPoint(pugi::xml_node element) {
    return {xmlNumber(element, "x"), xmlNumber(element, "y")};
}

/// The colour is "#rrggbb".
std::optional<ParticleConfig::Look> readLook(pugi::xml_node element) {
    ParticleConfig::Look look;
    look.size = readVaried(element, "size", look.size.value);
    look.alpha = xmlNumber(element, "alpha", look.alpha);
    const std::string_view color = element.attribute("color").as_string("#ffffff");
    // Seven characters mean exactly six digits after the "#". The conversion must then also stop
    // at the very end, so "#12g456", where it stops at the "g", is refused.
    if (color.size() != 7 || color.front() != '#') return std::nullopt;
    const char* const end = color.data() + color.size();
    if (std::from_chars(color.data() + 1, end, look.color, 16).ptr != end) return std::nullopt;
    return look;
}

}  // namespace

std::optional<ParticleConfig> ParticleConfig::parse(std::string_view xml) {
    pugi::xml_document document;
    if (!document.load_buffer(xml.data(), xml.size())) return std::nullopt;
    // pugixml answers queries on an absent node with empty nodes and the given defaults, so the
    // root can be tested after its children have been read.
    const pugi::xml_node root = document.child("particles");
    const auto blendMode = blendModeNamed(root.attribute("blend").as_string("normal"));
    const auto start = readLook(root.child("start"));
    const auto end = readLook(root.child("end"));
    if (!root || !blendMode || !start || !end) return std::nullopt;

    // A default configuration supplies the fallbacks, which keeps them the same as the member
    // initialisers. The particle limit is held between 0 and 4096: 5000 becomes 4096 and -3
    // becomes 0.
    const ParticleConfig usual;
    return ParticleConfig{
        .maxParticles = std::clamp(truncate(xmlNumber(root, "max", usual.maxParticles)), 0, MOST_PARTICLES),
        .rate = xmlNumber(root, "rate", usual.rate),
        .blendMode = *blendMode,
        .spawnVariance = readPoint(root.child("spawn")),
        .life = readVaried(root.child("life"), "value", usual.life.value),
        .angle = readVaried(root.child("angle")),
        .speed = readVaried(root.child("speed")),
        .rotation = readVaried(root.child("rotation")),
        .spin = readVaried(root.child("spin")),
        .gravity = readPoint(root.child("gravity")),
        .drag = xmlNumber(root.child("speed"), "drag"),
        .start = *start,
        .end = *end};
}

}  // namespace zumlet
