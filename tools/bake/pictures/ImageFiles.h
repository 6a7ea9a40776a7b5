#pragma once

#include "bake/jobs/Job.h"
#include "bake/pictures/Bitmap.h"

namespace zumlet::bake {

// With straight alpha.
void writePng(const fs::path& file, const Bitmap& bitmap);
// Over black.
void writeJpeg(const fs::path& file, const Bitmap& bitmap);
// An ASTC file with premultiplied alpha. Leaves its working files beside `file`.
void writeCompressedTexture(const fs::path& file, const Bitmap& bitmap);

}  // namespace zumlet::bake
