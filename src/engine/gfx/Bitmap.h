#pragma once

#include <cstdint>
#include <vector>

namespace zumlet {

enum class PixelFormat {
    Rgba,  ///< Four bytes a pixel, rows from the top, no padding.
    Bgra,  ///< The same with blue first.
    Astc   ///< Blocks of 16 bytes, without the file's header.
};

/// A picture in memory, on its way to the GPU. Its colours are premultiplied by their alpha. Where nothing will be
/// drawn, a bitmap with a size and no pixels is enough.
struct Bitmap {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> pixels;
    bool opaque = false;  ///< No pixel lets anything through, so the picture can be drawn without blending.
    PixelFormat format = PixelFormat::Rgba;
    int blockWidth = 4;
    int blockHeight = 4;

    /// For RGBA or BGRA pixels as a picture file stores them. Also sets `opaque`.
    void premultiply();

    /// How many bytes the size and the format ask for.
    std::size_t byteCount() const;
    bool hasPixels() const { return !pixels.empty() && pixels.size() == byteCount(); }

    /// An RGBA or BGRA pixel as 0xAARRGGBB.
    std::uint32_t pixelAt(int x, int y) const;
};

}  // namespace zumlet
