#pragma once

#include <cstdint>

#include "engine/gfx/Bitmap.h"
#include "engine/runtime/Geometry.h"

namespace zumlet {

/// Opaque, grey, fractal gradient noise around mid-grey that joins itself at all four edges. `base` is the size in
/// pixels of the first octave's features. It is smooth, so it can be made small and given to a texture with a scale
/// below 1.
Bitmap perlinNoise(PixelSize size, Point base, int octaves, std::uint32_t seed);

}  // namespace zumlet
