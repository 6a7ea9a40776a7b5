#pragma once

#include "bake/jobs/Job.h"
#include "bake/pictures/Bitmap.h"

namespace zumlet::bake {

/// With straight alpha.
void writePng(const fs::path& file, const Bitmap& bitmap);
/// Within one level in 255 of the bitmap.
void writeCompactPng(const fs::path& file, const Bitmap& bitmap);
/// In 256 colours, at a quarter of the size: enough for outlined creatures, but a sky would show bands.
void writePalettePng(const fs::path& file, const Bitmap& bitmap);
/// Over black.
void writeJpeg(const fs::path& file, const Bitmap& bitmap);
/// An ASTC file with premultiplied alpha and deflated blocks. Leaves its working files beside `file`.
void writeCompressedTexture(const fs::path& file, const Bitmap& bitmap);

}  // namespace zumlet::bake
