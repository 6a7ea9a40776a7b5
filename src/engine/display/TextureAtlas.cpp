/*
 * Reads an atlas's XML into a descriptor, then cuts the picture into named regions and finds them
 * by name or by prefix. Parsing gives up the whole descriptor at the first bad region, so the
 * constructor takes the entries without testing them again. The regions sit in an ordered map,
 * which keeps names with a common prefix side by side, and the prefix queries share one search for
 * that range.
 */
#include "engine/display/TextureAtlas.h"

#include "engine/display/XmlNumber.h"

namespace zumlet {
namespace {

std::optional<TextureRegion> readRegion(pugi::xml_node element) {
    constexpr double LOWEST_RESOLUTION = 1.0 / 64;
    // A missing number, or one beyond the limit of `xmlNumber`, becomes -1 and so fails the test
    // below; a width or height of 0 passes.
    TextureRegion region{.area = {xmlNumber(element, "x", -1), xmlNumber(element, "y", -1),
                                  xmlNumber(element, "width", -1), xmlNumber(element, "height", -1)},
                         .resolution = xmlNumber(element, "resolution", 1),
                         .opaque = element.attribute("opaque").as_bool()};
    const Rect& area = region.area;
    if (area.x < 0 || area.y < 0 || area.width < 0 || area.height < 0) return std::nullopt;
    if (region.resolution < LOWEST_RESOLUTION) return std::nullopt;

    const Rect frame{xmlNumber(element, "frameX"), xmlNumber(element, "frameY"), xmlNumber(element, "frameWidth"),
                     xmlNumber(element, "frameHeight")};
    // The frame's offsets may be negative, but without a positive width and height the region goes
    // without a frame.
    if (frame.width > 0 && frame.height > 0) region.frame = frame;
    return region;
}

}  // namespace

std::optional<AtlasDescriptor> AtlasDescriptor::parse(std::string_view xml) {
    pugi::xml_document document;
    if (!document.load_buffer(xml.data(), xml.size())) return std::nullopt;
    const pugi::xml_node root = document.child("TextureAtlas");
    if (!root) return std::nullopt;

    AtlasDescriptor descriptor{.imagePath = root.attribute("imagePath").as_string()};
    for (const pugi::xml_node element : root.children("SubTexture")) {
        const std::string_view name = element.attribute("name").as_string();
        const auto region = readRegion(element);
        if (name.empty() || !region) return std::nullopt;
        descriptor.entries.push_back({std::string(name), *region});
    }
    return descriptor;
}

TextureAtlas::TextureAtlas(Texture picture, const AtlasDescriptor& descriptor) : _picture(std::move(picture)) {
    // `emplace` keeps the first region of a repeated name and ignores the later ones.
    for (const auto& [name, region] : descriptor.entries) _regions.emplace(name, _picture.region(region));
}

Texture TextureAtlas::texture(std::string_view name) const {
    const auto found = _regions.find(name);
    return found == _regions.end() ? Texture() : found->second;
}

std::vector<Texture> TextureAtlas::textures(std::string_view prefix) const {
    std::vector<Texture> found;
    for (auto [entry, end] = withPrefix(prefix); entry != end; ++entry) found.push_back(entry->second);
    return found;
}

std::vector<std::string> TextureAtlas::names(std::string_view prefix) const {
    std::vector<std::string> found;
    for (auto [entry, end] = withPrefix(prefix); entry != end; ++entry) found.push_back(entry->first);
    return found;
}

bool TextureAtlas::hasPrefix(std::string_view prefix) const {
    const auto [first, end] = withPrefix(prefix);
    return first != end;
}

auto TextureAtlas::withPrefix(std::string_view prefix) const
    -> std::pair<Regions::const_iterator, Regions::const_iterator> {
    // No name before this one can have the prefix, and those that have it follow without a gap.
    // With "wait", "walk1", "walk2" and "wall", the prefix "walk" starts at "walk1" and stops at
    // "wall". An empty prefix spans the whole map.
    const auto first = _regions.lower_bound(prefix);
    auto last = first;
    while (last != _regions.end() && last->first.starts_with(prefix)) ++last;
    return {first, last};
}

}  // namespace zumlet
