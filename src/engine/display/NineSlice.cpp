/*
 * Draws a texture as three columns by three rows. Each axis is cut on its own, once in the texture
 * and once as shown, and each pairing of a column with a row then gives a source and a target
 * rectangle.
 */
#include "engine/display/NineSlice.h"

#include <algorithm>
#include <array>

namespace zumlet {
namespace {

/// Where the three slices of one axis begin and end, in the texture and as shown.
struct Cuts {
    std::array<double, 4> source;
    std::array<double, 4> shown;
};

// With cuts at 10 and 20 in a texture of length 30, a shown length of 50 puts them at 10 and 40. A
// length of 10 cannot hold the outer slices' 20, so both are halved, and the cuts meet at 5 with
// no centre left.
Cuts cut(double centreStart, double centreEnd, double textureLength, double length) {
    const double after = textureLength - centreEnd;
    const double squeeze = centreStart + after > length ? length / (centreStart + after) : 1;
    return {{0, centreStart, centreEnd, textureLength}, {0, centreStart * squeeze, length - after * squeeze, length}};
}

Rect slice(const std::array<double, 4>& across, const std::array<double, 4>& down, int column, int row) {
    return {across[column], down[row], across[column + 1] - across[column], down[row + 1] - down[row]};
}

}  // namespace

NineSlice::NineSlice(Texture shown, Rect stretched)
    : texture(std::move(shown)), centre(stretched), _width(texture.width()), _height(texture.height()) {}

void NineSlice::setSize(double width, double height) {
    _width = std::max(width, 0.0);
    _height = std::max(height, 0.0);
}

void NineSlice::drawContent(DrawList& list, const DrawState& state) const {
    const Cuts across = cut(centre.left(), centre.right(), texture.width(), _width);
    const Cuts down = cut(centre.top(), centre.bottom(), texture.height(), _height);
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            list.addTexturePart(texture, slice(across.source, down.source, column, row),
                                slice(across.shown, down.shown, column, row), state, color);
        }
    }
}

}  // namespace zumlet
