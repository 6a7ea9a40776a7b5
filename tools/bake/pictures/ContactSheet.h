#pragma once

#include "bake/jobs/Job.h"

namespace zumlet::bake {

struct PreviewOptions {
    double zoom = 1;
    std::string background = "#8fb4cc";
    /// Only what has a name that starts with this.
    std::string only;
    bool firstFrameOnly = false;
};

/// Draws the labelled frames of one SVG file, or of an atlas folder. For a whole atlas it also prints how full it is.
void previewSprites(const fs::path& source, const fs::path& partsFolder, const fs::path& output,
                    const PreviewOptions& options);

}  // namespace zumlet::bake
