/*
 * Finds the visible part of premultiplied pictures, cuts, turns and pastes them, and converts
 * their pixels to straight alpha. The methods that produce pixels return new data, while paste
 * changes its own bitmap. Coordinates are clamped in visibleArea, cut and the neighbour search,
 * whereas paste relies on its caller for a place that fits.
 */
#include "bake/pictures/Bitmap.h"

#include <algorithm>

namespace zumlet::bake {
namespace {

Pixel unpremultiplied(Pixel pixel) {
    if (pixel.a == 0 || pixel.a == 255) return pixel;
    // Adding half of alpha rounds to the nearest: 64 at alpha 128 gives (16320 + 64) / 128 = 128.
    // The limit catches a channel that exceeds its alpha.
    const auto divide = [&](int value) { return std::uint8_t(std::min(255, (value * 255 + pixel.a / 2) / pixel.a)); };
    return {divide(pixel.r), divide(pixel.g), divide(pixel.b), pixel.a};
}

Pixel mostOpaqueAround(const Bitmap& bitmap, int x, int y) {
    Pixel best;
    for (int row = std::max(y - 1, 0); row <= std::min(y + 1, bitmap.height - 1); ++row) {
        for (int column = std::max(x - 1, 0); column <= std::min(x + 1, bitmap.width - 1); ++column) {
            if (bitmap.at(column, row).a > best.a) best = bitmap.at(column, row);
        }
    }
    return best;
}

}  // namespace

bool Bitmap::isOpaque() const {
    return std::ranges::all_of(pixels, [](Pixel pixel) { return pixel.a == 255; });
}

Area Bitmap::visibleArea() const {
    int left = width, top = height, right = 0, bottom = 0;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            if (at(x, y).a == 0) continue;
            left = std::min(left, x);
            top = std::min(top, y);
            right = std::max(right, x + 1);
            bottom = y + 1;
        }
    }
    // A visible pixel sets right to at least 1, so 0 means that none was found.
    if (right == 0) return {0, 0, 1, 1};
    // A lone pixel at (5, 5) of a 10 x 10 picture gives {4, 4, 3, 3}. At the picture's border the
    // margin is left out.
    left = std::max(left - 1, 0);
    top = std::max(top - 1, 0);
    return {left, top, std::min(right + 1, width) - left, std::min(bottom + 1, height) - top};
}

Bitmap Bitmap::cut(const Area& area) const {
    Bitmap piece(area.width, area.height);
    for (int y = 0; y < area.height; ++y) {
        // Clamping needs a picture of at least one pixel.
        const int row = std::clamp(area.y + y, 0, height - 1);
        for (int x = 0; x < area.width; ++x) piece.at(x, y) = at(std::clamp(area.x + x, 0, width - 1), row);
    }
    return piece;
}

Bitmap Bitmap::turnedLeft() const {
    Bitmap turned(height, width);
    for (int y = 0; y < height; ++y) {
        // The top right corner lands at the top left.
        for (int x = 0; x < width; ++x) turned.at(y, width - 1 - x) = at(x, y);
    }
    return turned;
}

void Bitmap::paste(const Bitmap& other, int left, int top) {
    // Rows are replaced without blending or clipping, so `other` must lie wholly inside.
    for (int y = 0; y < other.height; ++y) std::copy_n(&other.at(0, y), other.width, &at(left, top + y));
}

std::vector<Pixel> Bitmap::straightPixels() const {
    std::vector<Pixel> straight;
    straight.reserve(pixels.size());
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            // Neighbours are read from this bitmap, not from `straight`, so a borrowed colour
            // spreads by one pixel only.
            Pixel pixel = unpremultiplied(at(x, y).a > 0 ? at(x, y) : mostOpaqueAround(*this, x, y));
            pixel.a = at(x, y).a;
            straight.push_back(pixel);
        }
    }
    return straight;
}

}  // namespace zumlet::bake
