#pragma once

#include <pugixml.hpp>

#include "bake/jobs/Job.h"
#include "bake/pictures/Bitmap.h"

namespace zumlet::bake {

/// One still picture or one animation of a source file, as plain SVG with animation elements.
struct Sprite {
    std::string fileName;
    std::string name;
    double width = 0;
    double height = 0;
    double resolution = 1;
    bool isAnimated = false;
    int frameCount = 1;
    double duration = 1;
    bool playsOnce = false;
    bool turnsLeft = false;
    bool isTile = false;
    pugi::xml_document drawing;

    std::string frameName(int frame) const;
    /// As drawn: not yet turned or trimmed.
    Bitmap render(int frame, double zoom = 1) const;
};

std::vector<Sprite> readSprites(const std::vector<fs::path>& files, const fs::path& partsFolder);

/// A file's sprites without their drawings, as far as the file can be read.
std::vector<Sprite> readSpriteOptions(const fs::path& file);

/// `files` and every file that they may include. A file that cannot be read is left for `readSprites` to report.
std::vector<fs::path> withIncludedFiles(const std::vector<fs::path>& files, const fs::path& partsFolder);

}  // namespace zumlet::bake
