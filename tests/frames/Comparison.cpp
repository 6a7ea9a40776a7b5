/*
 * Measures how far apart two pictures are and builds pictures that show it. The functions keep no
 * state and leave their arguments as they are. The measure and the difference picture split a
 * pixel the same way, one byte per colour at the shifts 16, 8 and 0, so whatever lies above bit 23
 * is ignored.
 */
#include "Comparison.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace zumlet {
namespace {

constexpr int SHIFTS[] = {16, 8, 0};
constexpr int DIFFERENCE_GAIN = 8;

int channel(std::uint32_t pixel, int shift) {
    // Signed, so that a darker colour minus a brighter one gives a negative step and does not wrap
    // round.
    return static_cast<int>(pixel >> shift & 0xFF);
}

}  // namespace

double peakSignalToNoise(const Screenshot& expected, const Screenshot& actual) {
    if (expected.size != actual.size || expected.pixels.size() != actual.pixels.size()) return 0;
    double squares = 0;
    for (std::size_t index = 0; index < expected.pixels.size(); ++index) {
        for (const int shift : SHIFTS) {
            const int step = channel(expected.pixels[index], shift) - channel(actual.pixels[index], shift);
            squares += step * step;
        }
    }
    // Two empty pictures end here as well, before the division by their pixel count.
    if (squares == 0) return std::numeric_limits<double>::infinity();
    const double meanSquare = squares / (3.0 * static_cast<double>(expected.pixels.size()));
    // A mean square of about 6.5 gives 40 dB.
    return 10 * std::log10(255.0 * 255.0 / meanSquare);
}

Screenshot difference(const Screenshot& expected, const Screenshot& actual) {
    Screenshot shown{expected.size, std::vector<std::uint32_t>(expected.pixels.size())};
    for (std::size_t index = 0; index < std::min(expected.pixels.size(), actual.pixels.size()); ++index) {
        for (const int shift : SHIFTS) {
            const int step = std::abs(channel(expected.pixels[index], shift) - channel(actual.pixels[index], shift));
            // The limit keeps a colour in its own byte: 32 apart makes 256, which would otherwise
            // spill into the next one.
            shown.pixels[index] |= static_cast<std::uint32_t>(std::min(255, step * DIFFERENCE_GAIN)) << shift;
        }
    }
    return shown;
}

Screenshot sideBySide(const Screenshot& expected, const Screenshot& actual) {
    const PixelSize size{expected.size.width + actual.size.width, std::max(expected.size.height, actual.size.height)};
    Screenshot both{size, std::vector<std::uint32_t>(static_cast<std::size_t>(size.width) * size.height)};
    for (int row = 0; row < size.height; ++row) {
        for (int column = 0; column < size.width; ++column) {
            const bool left = column < expected.size.width;
            const Screenshot& from = left ? expected : actual;
            const int x = left ? column : column - expected.size.width;
            // Below the shorter picture the pixels keep their initial 0.
            if (row < from.size.height)
                both.pixels[static_cast<std::size_t>(row) * size.width + column] = from.at(x, row);
        }
    }
    return both;
}

}  // namespace zumlet
