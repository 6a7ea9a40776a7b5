#pragma once

#include "bake/pictures/Sprite.h"

namespace zumlet::bake {

/// Every frame of some sprites in one picture: turned, trimmed, and stored once where frames are alike.
struct Atlas {
    struct Region {
        std::string name;
        Area area;
        // The untrimmed frame, relative to the area's corner.
        Area frame;
        double resolution = 1;
        bool isOpaque = false;
    };

    Bitmap bitmap;
    /// In name order.
    std::vector<Region> regions;
    /// The share of the largest sheet that the frames take.
    double fullness = 0;

    pugi::xml_document descriptor(const std::string& imagePath) const;
};

/// Throws, naming the biggest sprites, when they do not fit.
Atlas buildAtlas(const std::vector<Sprite>& sprites);

}  // namespace zumlet::bake
