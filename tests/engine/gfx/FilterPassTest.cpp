#include "engine/gfx/FilterPass.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <span>
#include <tuple>
#include <vector>

namespace zumlet {
namespace {

constexpr Rect SCREEN{0, 0, 1280, 720};

DrawState rotated() {
    return {.transform = {.a = 0.8, .b = 0.6, .c = -0.6, .d = 0.8, .tx = 600, .ty = 100}};
}

/// Large untextured rectangles, opaque unless they are told otherwise.
struct FilterPassTest : testing::Test {
    FilterPassTest() { list.begin(SCREEN, 1); }

    std::vector<Rect> opaqueOf(const std::vector<Rect>& areas, const DrawState& state = {}) {
        list.begin(SCREEN, 1);
        list.beginLayer(filter);
        for (const Rect& area : areas) list.addRectangle(area, state, 0x336699);
        list.endLayer(1, BlendMode::Normal);
        opaqueAreas(list, 1, boxes);
        return boxes;
    }

    DrawList list;
    Filter filter = DisplacementMapFilter{};
    std::vector<Rect> boxes;
};

TEST_F(FilterPassTest, OpaqueQuadsThatMeetMakeOneArea) {
    // Two tiles side by side, each drawn as strips of uneven height.
    EXPECT_EQ(opaqueOf({{0, 400, 640, 60},
                        {0, 460, 640, 80},
                        {0, 540, 640, 180},
                        {640, 400, 640, 60},
                        {640, 460, 640, 80},
                        {640, 540, 640, 180}}),
              (std::vector<Rect>{{0, 400, 1280, 320}}));
    // A seam between tiles keeps them apart; the larger comes first.
    EXPECT_EQ(opaqueOf({{0, 200, 600, 100}, {601, 200, 679, 100}}),
              (std::vector<Rect>{{601, 200, 679, 100}, {0, 200, 600, 100}}));
}

TEST_F(FilterPassTest, AnOpaqueAreaHoldsOnlyPixelsThatEveryGpuPaints) {
    struct Case {
        Rect quad;
        Rect expected;
    };
    for (const auto& [quad, expected] : {
             Case{{100, 200, 500, 300}, {100, 200, 500, 300}},
             Case{{100.3, 200.5, 500, 300.2}, {100, 201, 500, 300}},
             // A centre an eighth of a pixel inside,
             Case{{100.375, 200, 500, 300.625}, {100, 200, 500, 301}},
             // and one a 128th inside, which a GPU that places corners to a 16th of a pixel may leave out.
             Case{{100.4921875, 200, 500, 300.5078125}, {101, 200, 499, 300}},
         }) {
        boxes = opaqueOf({quad});
        ASSERT_EQ(boxes.size(), 1U);
        EXPECT_EQ(std::tuple(boxes[0].x, boxes[0].y, boxes[0].width, boxes[0].height),
                  std::tuple(expected.x, expected.y, expected.width, expected.height))
            << quad.x << ", " << quad.y;
    }
}

TEST_F(FilterPassTest, WhatCouldBeSeenThroughHasNoOpaqueArea) {
    EXPECT_TRUE(opaqueOf({{0, 400, 1280, 320}}, {.alpha = 0.99}).empty());
    EXPECT_TRUE(opaqueOf({{0, 0, 600, 600}}, rotated()).empty());
}

TEST_F(FilterPassTest, AnErasingBatchLeavesNoOpaqueArea) {
    list.beginLayer(filter);
    list.addRectangle({0, 400, 1280, 320}, {}, 0x336699);
    list.addRectangle({10, 500, 20, 20}, {.blendMode = BlendMode::Erase}, 0xFFFFFF);
    list.endLayer(1, BlendMode::Normal);
    opaqueAreas(list, 1, boxes);
    EXPECT_TRUE(boxes.empty());
}

TEST(FilterPass, ASolidAreaLosesTheFiltersReachExceptAtTheLayersOwnEdges) {
    struct Case {
        Filter filter;
        Rect expected;
    };
    // The layer reaches the bottom and both sides of the screen; its own picture starts at 500.
    const Surface source{.area = {0, 460, 1280, 260}};
    const Rect opaque{0, 500, 1280, 220};
    for (const auto& [filter, expected] : {
             Case{DisplacementMapFilter{.scaleX = 40, .scaleY = 80}, {0, 541, 1280, 179}},
             Case{DisplacementMapFilter{.scaleX = -40, .scaleY = 0}, {0, 501, 1280, 219}},
             Case{ColorMatrixFilter{}, opaque},
             Case{ScanlineFilter{}, opaque},
             Case{BlurFilter{}, {}},
             Case{GlowFilter{}, {}},
             Case{PixelateFilter{}, {}},
         }) {
        EXPECT_EQ(FilterPass(filter, source, 1).solidArea(opaque), expected) << filter.index();
    }
    // At twice the resolution the map moves twice as many pixels.
    EXPECT_EQ(FilterPass(Filter{DisplacementMapFilter{.scaleY = 80}}, source, 2).solidArea(opaque),
              (Rect{0, 581, 1280, 139}));
}

TEST(FilterPass, UncoveredIsWhatIsLeftOfABox) {
    struct Case {
        Rect hidden;
        Rect expected;
    };
    const Rect box{100, 100, 200, 100};
    for (const auto& [hidden, expected] : {
             Case{{0, 150, 400, 100}, {100, 100, 200, 50}},
             Case{{0, 0, 400, 120}, {100, 120, 200, 80}},
             Case{{250, 0, 100, 300}, {100, 100, 150, 100}},
             Case{{0, 0, 130, 300}, {130, 100, 170, 100}},
             Case{{0, 0, 400, 300}, {}},
             Case{{150, 120, 50, 50}, box},
             Case{{0, 150, 200, 100}, box},
             Case{{400, 0, 100, 100}, box},
         }) {
        EXPECT_EQ(uncovered(box, hidden), expected);
    }
}

TEST(FilterPass, TheProcessorRecoloursPixelsAsTheMatrixDoes) {
    // Premultiplied red, green, blue and alpha: opaque black, white, greys and colours, some cut at black or white and
    // some between, and pixels that can be seen through, down to none at all.
    const std::vector<std::array<int, 4>> pixels{
        {0, 0, 0, 255},     {255, 255, 255, 255}, {128, 128, 128, 255}, {255, 0, 0, 255},  {0, 255, 0, 255},
        {0, 0, 255, 255},   {200, 120, 40, 255},  {12, 250, 99, 255},   {64, 32, 16, 255}, {190, 191, 192, 255},
        {3, 140, 251, 255}, {100, 60, 20, 128},   {128, 128, 128, 128}, {0, 0, 0, 64},     {30, 10, 0, 30},
        {0, 0, 0, 0},       {1, 2, 3, 3},
    };
    std::vector<ColorMatrixFilter> matrices;
    for (const double level : {0.0, -0.012, -0.3, -0.5, -0.8, -1.0})
        matrices.push_back(ColorMatrixFilter::faded(level));
    // A sharpening and brightening past white, and a greying that darkens past black.
    matrices.push_back({.rows = {{{1.5, 0, 0, 0.1}, {0, 1.5, 0, 0.1}, {0, 0, 1.5, 0.1}}}});
    matrices.push_back({.rows = {{{0.3, 0.6, 0.1, -0.2}, {0.3, 0.6, 0.1, -0.2}, {0.3, 0.6, 0.1, -0.2}}}});
    for (std::size_t matrix = 0; matrix < matrices.size(); ++matrix) {
        const auto& rows = matrices[matrix].rows;
        const auto weights = channelWeightsOf(matrices[matrix]);
        ASSERT_TRUE(weights) << matrix;
        for (const bool blueFirst : {false, true}) {
            const auto word = [blueFirst](const std::array<int, 4>& rgba) {
                const auto [red, green, blue, alpha] = rgba;
                return static_cast<std::uint32_t>((blueFirst ? blue : red) | green << 8 |
                                                  (blueFirst ? red : blue) << 16) |
                       static_cast<std::uint32_t>(alpha) << 24;
            };
            std::vector<std::uint32_t> words;
            for (const auto& pixel : pixels) words.push_back(word(pixel));
            // Four at a time as far as they go, and each alone, as the last few of a row are.
            std::vector<std::uint32_t> alone = words;
            recolourPixels(words, *weights, blueFirst);
            for (std::uint32_t& pixel : alone) recolourPixels(std::span(&pixel, 1), *weights, blueFirst);
            for (std::size_t i = 0; i < pixels.size(); ++i) {
                const auto [red, green, blue, alpha] = pixels[i];
                std::array<int, 4> expected{0, 0, 0, alpha};
                for (std::size_t row = 0; row < 3; ++row) {
                    const auto& weight = rows[row];
                    const double value = weight[0] * red + weight[1] * green + weight[2] * blue + weight[3] * alpha;
                    expected[row] = static_cast<int>(std::lround(std::clamp(value, 0.0, 1.0 * alpha)));
                }
                const std::uint32_t wanted = word(expected);
                for (const int shift : {0, 8, 16, 24}) {
                    const auto message = testing::Message()
                                         << "matrix " << matrix << ", pixel " << i << (blueFirst ? ", blue first" : "")
                                         << ", byte " << shift / 8;
                    EXPECT_NEAR(words[i] >> shift & 0xFF, wanted >> shift & 0xFF, 1) << message;
                    EXPECT_NEAR(alone[i] >> shift & 0xFF, wanted >> shift & 0xFF, 1) << message << ", alone";
                }
            }
        }
    }
}

TEST(FilterPass, RecolouringTellsWhetherEveryPixelIsOpaque) {
    const ChannelWeights weights = *channelWeightsOf(ColorMatrixFilter::faded(-0.5));
    // Eight pixels go four at a time, the ninth alone.
    for (const int seeThrough : {-1, 2, 8}) {
        std::vector<std::uint32_t> pixels(9, 0xFF102030U);
        if (seeThrough >= 0) pixels[seeThrough] = 0x80081018U;
        EXPECT_EQ(recolourPixels(pixels, weights, true), seeThrough < 0) << seeThrough;
    }
}

TEST(FilterPass, OnlyAMatrixThatWeighsEveryChannelAlikeHasChannelWeights) {
    const auto fade = channelWeightsOf(ColorMatrixFilter::faded(-0.5));
    ASSERT_TRUE(fade);
    EXPECT_NEAR(fade->itself, 0.75, 1e-9);
    EXPECT_NEAR(fade->red, 0.75 * 0.299, 1e-9);
    EXPECT_NEAR(fade->green, 0.75 * 0.587, 1e-9);
    EXPECT_NEAR(fade->blue, 0.75 * 0.114, 1e-9);
    EXPECT_NEAR(fade->offset, -0.75, 1e-9);
    // Red and blue change places.
    EXPECT_FALSE(channelWeightsOf(ColorMatrixFilter{.rows = {{{0, 0, 1, 0}, {0, 1, 0, 0}, {1, 0, 0, 0}}}}));
}

}  // namespace
}  // namespace zumlet
