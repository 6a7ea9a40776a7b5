/*
 * Makes an opaque grey picture of smooth noise whose opposite edges join up. `perlinNoise` builds
 * one lattice of slopes per octave, aiming at half the cell size each time, then adds their values
 * at each pixel's centre with halving weights. The lattices draw from one generator in turn, so
 * the order of building matters to the picture.
 */
#include "engine/gfx/Noise.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <random>

#include "engine/runtime/Convert.h"

namespace zumlet {
namespace {

/// A lattice of random slopes that wraps around, with a whole number of cells across the picture.
class Octave {
public:
    Octave(int columns, int rows, std::minstd_rand& random) : _columns(columns), _rows(rows) {
        for (int i = 0; i < columns * rows; ++i) {
            const double angle = 2 * std::numbers::pi * static_cast<double>(random()) / std::minstd_rand::max();
            _slopes.push_back({std::cos(angle), std::sin(angle)});
        }
    }

    /// For u and v from 0 to 1.
    double at(double u, double v) const {
        const int column = truncate(u * _columns);
        const int row = truncate(v * _rows);
        const Point inCell{u * _columns - column, v * _rows - row};
        const auto corner = [&](int right, int below) {
            // The last column's right-hand corners are the first column's: with 4 columns, u = 0.9
            // falls in column 3, 0.6 of the way across, between slopes 3 and 0.
            const Point slope = _slopes[(row + below) % _rows * _columns + (column + right) % _columns];
            return slope.x * (inCell.x - right) + slope.y * (inCell.y - below);
        };
        const auto blend = [](double from, double to, double t) { return from + (to - from) * t * t * (3 - 2 * t); };
        return blend(blend(corner(0, 0), corner(1, 0), inCell.x), blend(corner(0, 1), corner(1, 1), inCell.x),
                     inCell.y);
    }

private:
    int _columns;
    int _rows;
    std::vector<Point> _slopes;
};

int cellsAcross(int pixels, double cellSize) {
    // At least one cell, and no more cells than pixels: 100 pixels at a cell size of 30 give 3.
    return std::clamp(roundHalfUp(pixels / cellSize), 1, pixels);
}

}  // namespace

Bitmap perlinNoise(PixelSize size, Point base, int octaves, std::uint32_t seed) {
    // The clamp in `cellsAcross` needs at least one pixel, or its bounds would cross.
    if (size.width <= 0 || size.height <= 0) return {};
    std::minstd_rand random(seed);
    std::vector<Octave> lattices;
    for (int i = 0; i < octaves; ++i, base = base * 0.5) {
        lattices.emplace_back(cellsAcross(size.width, base.x), cellsAcross(size.height, base.y), random);
    }

    Bitmap bitmap{.width = size.width, .height = size.height, .opaque = true};
    bitmap.pixels.reserve(std::size_t{4} * size.width * size.height);
    for (int y = 0; y < size.height; ++y) {
        for (int x = 0; x < size.width; ++x) {
            // Middle grey, which comes out as 128 and fills the whole picture if there are no
            // octaves.
            double level = 0.5;
            double weight = 0.5;
            for (const Octave& lattice : lattices) {
                level += weight * lattice.at((x + 0.5) / size.width, (y + 0.5) / size.height);
                weight /= 2;
            }
            const auto grey = static_cast<std::uint8_t>(std::clamp(truncate(level * 256), 0, 255));
            bitmap.pixels.insert(bitmap.pixels.end(), {grey, grey, grey, 255});
        }
    }
    return bitmap;
}

}  // namespace zumlet
