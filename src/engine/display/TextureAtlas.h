#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/gfx/Texture.h"

namespace zumlet {

/// What an atlas's XML file says. Parsing needs no picture, and may run on any thread.
struct AtlasDescriptor {
    struct Entry {
        std::string name;
        TextureRegion region;
    };

    std::string imagePath;
    std::vector<Entry> entries;

    /// Nothing if the text is not an atlas descriptor, or if a region lacks a name or a sensible size.
    static std::optional<AtlasDescriptor> parse(std::string_view xml);
};

/// The named regions of one picture.
class TextureAtlas {
public:
    TextureAtlas(Texture picture, const AtlasDescriptor& descriptor);

    /// Empty if there is none of that name.
    Texture texture(std::string_view name) const;

    /// Those whose names begin with `prefix`, in name order.
    std::vector<Texture> textures(std::string_view prefix) const;
    std::vector<std::string> names(std::string_view prefix = {}) const;
    bool hasPrefix(std::string_view prefix) const;

    const Texture& picture() const { return _picture; }
    void dispose() const { _picture.dispose(); }

private:
    using Regions = std::map<std::string, Texture, std::less<>>;

    std::pair<Regions::const_iterator, Regions::const_iterator> withPrefix(std::string_view prefix) const;

    Texture _picture;
    Regions _regions;
};

}  // namespace zumlet
