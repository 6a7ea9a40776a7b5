#pragma once

#include <optional>

#include "bake/pictures/Bitmap.h"

namespace zumlet::bake {

inline constexpr int MAX_SHEET_SIDE = 2048;

/// Several pictures in one. Each has its edge pixels repeated around it, so that filtering never picks up a neighbour.
struct Sheet {
    Bitmap bitmap;
    /// Where each of the pictures went.
    std::vector<Area> areas;
};

/// The smallest sheet found, or nothing when the pictures do not fit into the largest.
std::optional<Sheet> pack(const std::vector<Bitmap>& pictures);

/// The share of the largest sheet that a picture takes, with its padding.
double shareOfSheet(const Bitmap& picture);

}  // namespace zumlet::bake
