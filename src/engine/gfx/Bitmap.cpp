#include "engine/gfx/Bitmap.h"

namespace zumlet {

void Bitmap::premultiply() {
    opaque = true;
    std::uint8_t* const end = pixels.data() + pixels.size() / 4 * 4;
    for (std::uint8_t* pixel = pixels.data(); pixel != end; pixel += 4) {
        const unsigned alpha = pixel[3];
        if (alpha == 255) continue;
        opaque = false;
        for (int channel = 0; channel < 3; ++channel) {
            pixel[channel] = static_cast<std::uint8_t>((pixel[channel] * alpha + 127) / 255);
        }
    }
}

std::size_t Bitmap::byteCount() const {
    if (width <= 0 || height <= 0) return 0;
    if (format != PixelFormat::Astc) return std::size_t{4} * width * height;

    constexpr std::size_t BYTES_PER_BLOCK = 16;
    if (blockWidth <= 0 || blockHeight <= 0) return 0;
    return BYTES_PER_BLOCK * ((width - 1) / blockWidth + 1) * ((height - 1) / blockHeight + 1);
}

std::uint32_t Bitmap::pixelAt(int x, int y) const {
    const std::uint8_t* pixel = &pixels[(static_cast<std::size_t>(y) * width + x) * 4];
    const bool blueFirst = format == PixelFormat::Bgra;
    return std::uint32_t{pixel[3]} << 24 | std::uint32_t{pixel[blueFirst ? 2 : 0]} << 16 |
           std::uint32_t{pixel[1]} << 8 | pixel[blueFirst ? 0 : 2];
}

}  // namespace zumlet
