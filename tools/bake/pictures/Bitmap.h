#pragma once

#include <cstdint>
#include <vector>

namespace zumlet::bake {

struct Pixel {
    std::uint8_t r = 0, g = 0, b = 0, a = 0;
    bool operator==(const Pixel&) const = default;
};

struct Area {
    int x = 0, y = 0, width = 0, height = 0;
};

/// A picture in memory, row by row from the top, with premultiplied alpha.
struct Bitmap {
    int width = 0;
    int height = 0;
    std::vector<Pixel> pixels;

    Bitmap() = default;
    Bitmap(int columns, int rows) : width(columns), height(rows), pixels(std::size_t(columns) * rows) {}
    bool operator==(const Bitmap&) const = default;

    Pixel& at(int x, int y) { return pixels[std::size_t(y) * width + x]; }
    const Pixel& at(int x, int y) const { return pixels[std::size_t(y) * width + x]; }

    bool isOpaque() const;
    /// What is not transparent and one pixel around it, so that a turned sprite keeps its soft edge. Never empty.
    Area visibleArea() const;
    /// Where `area` reaches outside the picture, the edge pixels are repeated.
    Bitmap cut(const Area& area) const;
    Bitmap turnedLeft() const;
    void paste(const Bitmap& other, int left, int top);

    /// The pixels with straight alpha. A transparent one takes a neighbour's colour, so filtering adds no dark fringe.
    std::vector<Pixel> straightPixels() const;
};

}  // namespace zumlet::bake
