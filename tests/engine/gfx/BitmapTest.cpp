#include "engine/gfx/Bitmap.h"

#include <gtest/gtest.h>

namespace zumlet {
namespace {

/// Every level of every colour under every alpha, each colour at a different level so that none is mixed up with
/// another: each comes out as c * a / 255 rounded to the nearest.
TEST(BitmapTest, PremultipliesEveryColourAtEveryAlphaToTheNearestStep) {
    Bitmap bitmap{256, 256};
    for (int alpha = 0; alpha < 256; ++alpha) {
        for (int level = 0; level < 256; ++level) {
            bitmap.pixels.insert(bitmap.pixels.end(),
                                 {static_cast<std::uint8_t>(level), static_cast<std::uint8_t>(255 - level),
                                  static_cast<std::uint8_t>(level ^ 0x5A), static_cast<std::uint8_t>(alpha)});
        }
    }
    const std::vector<std::uint8_t> stored = bitmap.pixels;
    bitmap.premultiply();
    EXPECT_FALSE(bitmap.opaque);
    for (std::size_t at = 0; at < stored.size(); at += 4) {
        const unsigned alpha = stored[at + 3];
        for (std::size_t channel = 0; channel < 3; ++channel) {
            ASSERT_EQ(bitmap.pixels[at + channel], (stored[at + channel] * alpha + 127) / 255)
                << "channel " << channel << " of " << unsigned{stored[at + channel]} << " at alpha " << alpha;
        }
        ASSERT_EQ(bitmap.pixels[at + 3], alpha);
    }

    // A few pixels past a whole block, all opaque but for one.
    for (const int odd : {-1, 18, 36}) {
        Bitmap rows{37, 1};
        for (int x = 0; x < 37; ++x)
            rows.pixels.insert(rows.pixels.end(), {200, 100, 50, static_cast<std::uint8_t>(x == odd ? 254 : 255)});
        rows.premultiply();
        EXPECT_EQ(rows.opaque, odd < 0) << odd;
        EXPECT_EQ(rows.pixels[4 * 36], odd == 36 ? 199 : 200) << odd;
    }
}

}  // namespace
}  // namespace zumlet
