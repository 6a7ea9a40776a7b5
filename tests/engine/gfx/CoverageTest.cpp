#include "engine/gfx/Coverage.h"

#include "engine/gfx/DrawList.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

namespace zumlet {
namespace {

using AlphaAt = std::function<std::uint8_t(int x, int y)>;

Bitmap rowsOf(int width, int top, int count, const AlphaAt& alphaAt) {
    Bitmap rows{width, count};
    rows.pixels.resize(rows.byteCount());
    for (int y = 0; y < count; ++y) {
        for (int x = 0; x < width; ++x)
            rows.pixels[4 * (static_cast<std::size_t>(y) * width + x) + 3] = alphaAt(x, top + y);
    }
    return rows;
}

/// Fed in three bands of uneven height, as the loader hands them over.
Coverage coverageOf(PixelSize size, const AlphaAt& alphaAt) {
    Coverage coverage(size);
    const int bands[] = {0, 37, 130, size.height};
    for (int band = 0; band < 3; ++band) {
        coverage.addRows(rowsOf(size.width, bands[band], bands[band + 1] - bands[band], alphaAt));
    }
    return coverage;
}

/// A trunk and a soft blob on an empty field, a few dust specks beside them, and a solid ground along the bottom.
std::uint8_t forest(int x, int y) {
    if (y >= 220) return 255;
    if (x >= 60 && x < 130 && y >= 30) return 255;
    if (std::hypot(x - 200, y - 90) < 40) return 120;
    if (x % 97 == 13 && y % 61 == 7) return 40;
    return 0;
}

/// Draws the pieces as a renderer would: each pixel centre belongs to the one piece whose edges hold it.
struct Drawn {
    int count = 0;
    bool opaque = false;
};

std::vector<Drawn> drawPieces(const std::vector<TexturePiece>& pieces, const Rect& area) {
    std::vector<Drawn> drawn(static_cast<std::size_t>(area.width * area.height));
    for (const TexturePiece& piece : pieces) {
        const Rect shown = piece.of(area);
        for (int y = 0; y < area.height; ++y) {
            for (int x = 0; x < area.width; ++x) {
                const double centreX = area.x + x + 0.5;
                const double centreY = area.y + y + 0.5;
                if (centreX < shown.left() || centreX >= shown.right() || centreY < shown.top() ||
                    centreY >= shown.bottom()) {
                    continue;
                }
                Drawn& pixel = drawn[static_cast<std::size_t>(y * area.width + x)];
                ++pixel.count;
                pixel.opaque = piece.opaque;
            }
        }
    }
    return drawn;
}

/// Smooth sampling at a pixel reads its neighbours too.
bool anyAround(int x, int y, const std::function<bool(int, int)>& test) {
    for (int dy = -1; dy <= 1; ++dy) {
        for (int dx = -1; dx <= 1; ++dx) {
            if (test(std::clamp(x + dx, 0, 255), std::clamp(y + dy, 0, 255))) return true;
        }
    }
    return false;
}

TEST(CoverageTest, PiecesDrawAllThatCanBeSeenOnceAndHideOnlyWhereAllIsSolid) {
    const Coverage coverage = coverageOf({256, 256}, forest);
    // The whole picture, and a region of it as an atlas would cut, whose edges fall inside cells.
    for (const Rect area : {Rect{0, 0, 256, 256}, Rect{21, 13, 203, 230}}) {
        SCOPED_TRACE(area.x);
        const std::vector<TexturePiece> pieces = coverage.piecesOf(area);
        ASSERT_FALSE(pieces.empty());
        const std::vector<Drawn> drawn = drawPieces(pieces, area);
        int left = 0;
        int hidden = 0;
        for (int y = 0; y < area.height; ++y) {
            for (int x = 0; x < area.width; ++x) {
                const int pictureX = x + static_cast<int>(area.x);
                const int pictureY = y + static_cast<int>(area.y);
                const Drawn& pixel = drawn[static_cast<std::size_t>(y * area.width + x)];
                ASSERT_LE(pixel.count, 1) << x << "," << y;
                const bool seen = anyAround(pictureX, pictureY, [](int sx, int sy) { return forest(sx, sy) > 0; });
                if (seen) {
                    ASSERT_EQ(pixel.count, 1) << "left out at " << pictureX << "," << pictureY;
                }
                if (pixel.opaque) {
                    ASSERT_FALSE(anyAround(pictureX, pictureY, [](int sx, int sy) { return forest(sx, sy) < 255; }))
                        << "not solid at " << pictureX << "," << pictureY;
                }
                left += pixel.count == 0;
                hidden += pixel.opaque;
            }
        }
        EXPECT_GT(left, area.width * area.height / 4);
        EXPECT_GT(hidden, area.width * area.height / 6);
    }
}

/// A solid post on an empty field that widens into a solid wall below it, as a sky does under the clouded cells of an
/// atlas's neighbour: the wall beside the post is drawn without blending too, all but the strip of cells where it
/// begins.
TEST(CoverageTest, TheSolidBesideATallSolidPieceHidesToo) {
    const auto post = [](int x, int y) -> std::uint8_t { return y >= 64 || (x >= 96 && x < 160) ? 255 : 0; };
    const Rect area{0, 0, 256, 256};
    const std::vector<Drawn> drawn = drawPieces(coverageOf({256, 256}, post).piecesOf(area), area);
    int solid = 0;
    int hidden = 0;
    for (int y = 0; y < 256; ++y) {
        for (int x = 0; x < 256; ++x) {
            if (anyAround(x, y, [&post](int sx, int sy) { return post(sx, sy) < 255; })) continue;
            ++solid;
            hidden += drawn[static_cast<std::size_t>(y * 256 + x)].opaque;
        }
    }
    EXPECT_GT(hidden, 0.85 * solid);
}

TEST(CoverageTest, APictureIsDrawnWholeUnlessPiecesSaveSomething) {
    const auto soft = [](int, int) -> std::uint8_t { return 200; };
    EXPECT_TRUE(coverageOf({256, 256}, soft).piecesOf({0, 0, 256, 256}).empty());

    Coverage unfinished({256, 256});
    unfinished.addRows(rowsOf(256, 0, 100, forest));
    EXPECT_TRUE(unfinished.piecesOf({0, 0, 256, 256}).empty());

    EXPECT_FALSE(Coverage::isWorthIt({64, 512}));
    EXPECT_TRUE(Coverage::isWorthIt({128, 128}));
}

TEST(CoverageTest, ALargePictureIsDrawnAsItsPiecesAndASmallOneWhole) {
    BandedTexture banded({256, 256}, {});
    banded.add(rowsOf(256, 0, 256, forest));
    const Texture picture = banded.finish(1, coverageOf({256, 256}, forest).workOut({}));
    const std::vector<TexturePiece>& pieces = picture.placement()->pieces;
    ASSERT_FALSE(pieces.empty());

    DrawList list;
    list.begin({0, 0, 1280, 720}, 1);
    list.addTexture(picture, {.transform = {.a = 2.5, .d = 2.5}});
    ASSERT_EQ(list.quads().size(), pieces.size());
    double area = 0;
    for (const auto& quad : list.quads()) {
        area += (quad.corners[1].x - quad.corners[0].x) * (quad.corners[3].y - quad.corners[0].y);
    }
    EXPECT_LT(area, 0.8 * 640 * 640);
    EXPECT_EQ(list.batchCount(), 2);  // What is blended, then what is solid.
    EXPECT_TRUE(list.batches().back().material.opaque);

    // Half seen through, a solid piece hides nothing and is blended like the rest.
    list.begin({0, 0, 1280, 720}, 1);
    list.addTexture(picture, {.transform = {.a = 2.5, .d = 2.5}, .alpha = 0.5});
    EXPECT_EQ(list.batchCount(), 1);

    list.begin({0, 0, 1280, 720}, 1);
    list.addTexture(picture, {.transform = {.a = 0.25, .d = 0.25}});
    EXPECT_EQ(list.quads().size(), 1U);
}

}  // namespace
}  // namespace zumlet
