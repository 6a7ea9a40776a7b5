#pragma once

#include <string>

#include "bake/jobs/Job.h"
#include "bake/pictures/Bitmap.h"

namespace zumlet::bake {

/// Draws a plain SVG document whose size is `width` by `height`, stretched over `columns` by `rows` pixels. Text can
/// use only the game's two typefaces, whatever else the machine has.
Bitmap rasterize(const std::string& svg, double width, double height, int columns, int rows);

/// The file of one of those typefaces, such as "Comic Neue" in the style "Bold".
fs::path typefaceFile(const std::string& family, const std::string& style);

}  // namespace zumlet::bake
