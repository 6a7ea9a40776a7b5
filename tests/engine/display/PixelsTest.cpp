/*
 * Draws small scenes for real and checks single pixels of the result. A test builds nodes on the
 * stage, then draw() collects them into the draw list, has the renderer paint it and reads the
 * window back into a picture, which the checks look at until the next draw(). Stage and window are
 * both 100 by 100, so positions are pixels unless a test resizes the stage. Several tests also
 * count draw calls, to see that a shortcut was taken, or was not, while the picture stayed right.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "engine/display/Container.h"
#include "engine/display/DisplayStage.h"
#include "engine/display/Image.h"
#include "engine/display/NineSlice.h"
#include "engine/display/Quad.h"
#include "engine/display/RenderTexture.h"
#include "engine/gfx/Noise.h"
#include "engine/gfx/Renderer.h"
#include "engine/runtime/Runtime.h"
#include "engine/testhost/TestHost.h"

namespace zumlet {
namespace {

constexpr PixelSize WINDOW{100, 100};

// Takes the colours row by row from the top, all opaque. The height follows from their number,
// which must be a multiple of the width.
Bitmap bitmapOf(int width, std::initializer_list<Color> colors) {
    Bitmap bitmap{width, static_cast<int>(colors.size()) / width};
    for (const Color color : colors) {
        for (const int part : {redOf(color), greenOf(color), blueOf(color), 255}) bitmap.pixels.push_back(part);
    }
    return bitmap;
}

struct PixelsTest : testing::Test {
    // Nodes changed after this call do not show in the checks until it is called again.
    void draw() {
        stage.setWindowSize(WINDOW);
        stage.collect(list);
        renderer.draw(list, WINDOW, stage.color);
        picture = renderer.readPixels(WINDOW);
    }

    // Drops the alpha, so 0 means black whatever the window's alpha is.
    Color at(int x, int y) const { return picture.pixelAt(x, y) & 0xFFFFFF; }

    testing::AssertionResult shows(int x, int y, Color color) const {
        for (const auto part : {redOf, greenOf, blueOf}) {
            // Each channel may be off by 3 of 255, room for rounding in the blending and in the
            // graphics driver.
            if (std::abs(part(at(x, y)) - part(color)) > 3) {
                return testing::AssertionFailure() << (testing::Message() << std::hex << "found " << at(x, y));
            }
        }
        return testing::AssertionSuccess();
    }

    /// From 40 to 60 on both axes.
    Quad& addSquare(Color color) {
        auto& square = stage.add<Quad>(20, 20, color);
        square.setPosition(40, 40);
        return square;
    }

    // Graphics are switched on in the host, and host and runtime are built before the renderer
    // that draws with them.
    TestHost host{{.capabilities = {.screen = WINDOW}, .graphics = true}};
    Runtime runtime{host};
    Renderer renderer;
    DisplayStage stage{100, 100};
    DrawList list;
    Bitmap picture;
};

TEST_F(PixelsTest, BlendModes) {
    struct Case {
        BlendMode mode;
        double alpha;
        Color expected;
    };
    stage.color = 0x4080C0;
    auto& square = addSquare(0x80FF00);
    for (const auto& [mode, alpha, expected] : {
             Case{BlendMode::Normal, 1, 0x80FF00},
             Case{BlendMode::Normal, 0.5, 0x60C060},
             Case{BlendMode::Add, 1, 0xC0FFC0},
             Case{BlendMode::Multiply, 1, 0x208000},
             Case{BlendMode::Multiply, 0.5, 0x308060},
             Case{BlendMode::Screen, 1, 0xA0FFC0},
             Case{BlendMode::Erase, 1, 0x000000},
             Case{BlendMode::Erase, 0.5, 0x204060},
         }) {
        // Set on the stage, not on the square, which must inherit it. The stage's own colour is
        // painted regardless of the mode, as the pixel beside the square shows.
        stage.blendMode = mode;
        // At half alpha the result lies halfway between the backdrop and the full effect. Multiply
        // takes red from 0x40 to 0x40 x 0x80 / 0xFF = 0x20, and at half alpha to 0x30. Erase looks
        // at the alpha alone and leaves the rest of the backdrop: 0x4080C0 becomes 0x204060.
        square.alpha = alpha;
        draw();
        EXPECT_TRUE(shows(50, 50, expected)) << static_cast<int>(mode) << " at " << alpha;
        EXPECT_TRUE(shows(39, 50, stage.color));
    }
}

TEST_F(PixelsTest, TexturesAreUprightTrimmedAndTinted) {
    stage.smoothing = false;
    // At a scale of 0.2 each pixel of the bitmap is 5 wide on the stage, so the sheet fills 10 by
    // 10. With smoothing off the colours meet in hard edges.
    const Texture sheet(bitmapOf(2, {0xFF0000, 0x00FF00, 0x0000FF, 0xFFFFFF}), 0.2);
    stage.add<Image>(sheet);
    // The area is the white pixel alone, and the frame begins 2 pixels left of it and 1 above. It
    // must therefore appear 10 to the right and 5 below the image's position, at 60, 5, where the
    // tint turns the white to orange.
    auto& trimmed = stage.add<Image>(sheet.region({.area = {1, 1, 1, 1}, .frame = Rect{-2, -1, 4, 4}}));
    trimmed.x = 50;
    trimmed.color = 0xFF8000;
    draw();
    EXPECT_TRUE(shows(4, 4, 0xFF0000));
    EXPECT_TRUE(shows(5, 4, 0x00FF00));
    EXPECT_TRUE(shows(4, 5, 0x0000FF));
    EXPECT_TRUE(shows(60, 5, 0xFF8000));
    EXPECT_TRUE(shows(59, 5, 0));
    EXPECT_TRUE(shows(60, 4, 0));
    // Both images read the same bitmap, so one call draws them.
    EXPECT_EQ(renderer.drawCalls(), 1);
}

TEST_F(PixelsTest, PicturesShowTheSameInEitherOrderAndInLongBatches) {
    stage.smoothing = false;
    const Bitmap redFirst = bitmapOf(2, {0xFF0000, 0x00FF00, 0x0000FF, 0xFFFFFF});
    Bitmap blueFirst = redFirst;
    // Format and bytes change together, so both bitmaps describe the same picture. Read in the
    // wrong order, red and blue would change places.
    blueFirst.format = PixelFormat::Bgra;
    for (std::size_t at = 0; at < blueFirst.pixels.size(); at += 4)
        std::swap(blueFirst.pixels[at], blueFirst.pixels[at + 2]);
    const Texture sheets[] = {Texture(redFirst, 0.2), Texture(blueFirst, 0.2)};
    // Forty quads of each picture are one batch, more than a draw call of the software renderer holds.
    const auto place = [](int sheet, int index) {
        // Ten to a row and four rows to a picture, the second picture starting at y = 50.
        return Point{10.0 * (index % 10), 50.0 * sheet + 10.0 * (index / 10)};
    };
    for (int sheet = 0; sheet < 2; ++sheet) {
        for (int index = 0; index < 40; ++index) {
            auto& image = stage.add<Image>(sheets[sheet]);
            image.x = place(sheet, index).x;
            image.y = place(sheet, index).y;
        }
    }
    draw();
    for (int sheet = 0; sheet < 2; ++sheet) {
        for (int index = 0; index < 40; ++index) {
            SCOPED_TRACE(testing::Message() << "picture " << sheet << ", quad " << index);
            const auto [x, y] = place(sheet, index);
            // Each pixel of the sheet is 5 wide, so 2 and 7 from the corner are well inside the
            // first and the second. All eighty quads are looked at, because a fault where a batch
            // is split may touch just a few.
            const int left = static_cast<int>(x) + 2;
            const int top = static_cast<int>(y) + 2;
            EXPECT_TRUE(shows(left, top, 0xFF0000));
            EXPECT_TRUE(shows(left + 5, top, 0x00FF00));
            EXPECT_TRUE(shows(left, top + 5, 0x0000FF));
            EXPECT_TRUE(shows(left + 5, top + 5, 0xFFFFFF));
        }
    }
}

TEST_F(PixelsTest, NineSliceKeepsItsCorners) {
    stage.smoothing = false;
    const Texture skin(bitmapOf(3, {0xFF0000, 0x00FF00, 0, 0, 0xFFFFFF, 0, 0, 0, 0x0000FF}), 0.2);
    // The middle is given in stage units, where the 3 x 3 bitmap measures 15 x 15, and not in
    // bitmap pixels. Stretched to 80 x 50, the corners stay 5 wide and the middle runs from 5 to
    // 75 and from 5 to 45.
    stage.add<NineSlice>(skin, Rect{5, 5, 5, 5}).setSize(80, 50);
    draw();
    EXPECT_TRUE(shows(4, 4, 0xFF0000));
    EXPECT_TRUE(shows(74, 4, 0x00FF00));
    EXPECT_TRUE(shows(74, 44, 0xFFFFFF));
    EXPECT_TRUE(shows(75, 45, 0x0000FF));
}

TEST_F(PixelsTest, LetterboxAndClipCutWhatOverhangs) {
    // The stage is shown at double size, 100 x 50, with a black bar of 25 above and below. In the
    // window a stage point is at 2x, 2y + 25.
    stage.setStageSize(50, 25);
    stage.color = 0x0000FF;
    auto& holder = stage.add<Container>();
    // Reaches from 20 to 40 across and down to 45 in the window. Its top lies above the stage, so
    // there the edge of the stage has to do the cutting, at 25.
    holder.clip = Rect{10, -20, 10, 30};
    holder.add<Quad>(200, 200, 0xFF0000).setPosition(-100, -100);
    // Turned a little, so that the child's edges are not parallel to the clip and moving its
    // corners would not be enough to clip it.
    holder.childAt(0).rotation = 0.01;
    draw();
    EXPECT_TRUE(shows(30, 24, 0));
    EXPECT_TRUE(shows(30, 25, 0xFF0000));
    EXPECT_TRUE(shows(39, 44, 0xFF0000));
    EXPECT_TRUE(shows(40, 44, 0x0000FF));
    EXPECT_TRUE(shows(39, 45, 0x0000FF));
    EXPECT_TRUE(shows(30, 75, 0));
}

TEST_F(PixelsTest, ColorMatrixRecoloursOnlyWhatItsNodeShows) {
    stage.color = 0x0000FF;
    auto& square = addSquare(0xFF0000);
    auto& filter = square.setFilter(ColorMatrixFilter());
    filter.adjustSaturation(-1);
    draw();
    // The red's share of grey: 0.299 x 255 = 76, or 0x4C.
    EXPECT_TRUE(shows(50, 50, 0x4C4C4C));

    // The adjustments add up on the filter already set: contrast makes 2x - 0.5, brightness adds
    // 0.5, and 2 x 0x4C = 0x98 remains.
    filter.adjustContrast(1);
    filter.adjustBrightness(0.5);
    draw();
    EXPECT_TRUE(shows(40, 40, 0x989898));
    EXPECT_TRUE(shows(39, 40, 0x0000FF));

    square.alpha = 0.5;
    // The filters nest: 0.596 from the square's own becomes 0.496 here, and half of that is 0x3F.
    // The stage's colour lies outside its filter, so a full half of blue is added, giving 0xBF; a
    // darkened blue would give 0xB2.
    stage.setFilter(ColorMatrixFilter()).adjustBrightness(-0.1);
    draw();
    EXPECT_TRUE(shows(50, 50, 0x3F3FBF));
}

TEST_F(PixelsTest, ColorMatrixOverSeeThroughChildrenRecoloursThePictureTheyMake) {
    stage.color = 0x0000FF;
    auto& group = stage.add<Container>();
    auto& green = group.add<Quad>(20, 20, 0x00FF00);
    // Green covers 30 to 50 and red 40 to 60, so 35, 45 and 55 look at the green alone, at both
    // and at the red alone.
    green.setPosition(30, 40);
    green.alpha = 0.5;
    auto& red = group.add<Quad>(20, 20, 0xFF0000);
    red.setPosition(40, 40);
    red.alpha = 0.5;
    group.setFilter(ColorMatrixFilter()).adjustSaturation(-1);
    draw();
    // Grey is 0.299 red + 0.587 green + 0.114 blue, and half of the blue backdrop shows through each square alone.
    EXPECT_TRUE(shows(35, 50, 0x4B4BCA));  // 0.587 x 0.5 over half of the blue
    EXPECT_TRUE(shows(55, 50, 0x2626A6));  // 0.299 x 0.5 over half of the blue
    // Where they overlap, red is over green and a quarter of the blue shows: 0.299 / 2 + 0.587 / 4 = 0.296.
    EXPECT_TRUE(shows(45, 50, 0x4B4B8B));
}

TEST_F(PixelsTest, OverABackdropThatFillsItAColorMatrixAlsoRecoloursLightAddedOrCutOut) {
    auto& group = stage.add<Container>();
    group.add<Quad>(100, 100, 0x404040);
    auto& cut = group.add<Quad>(20, 20, 0x00FF00);
    cut.setPosition(30, 40);
    cut.alpha = 0.5;
    // Only the alpha of this quad counts; its green must not find its way into the grey.
    cut.blendMode = BlendMode::Erase;
    auto& added = group.add<Quad>(20, 20, 0xFF0000);
    added.setPosition(50, 40);
    added.alpha = 0.5;
    added.blendMode = BlendMode::Add;
    group.setFilter(ColorMatrixFilter()).adjustSaturation(-1);
    draw();
    EXPECT_TRUE(shows(35, 50, 0x202020));  // half of the grey cut out
    EXPECT_TRUE(shows(55, 50, 0x666666));  // the grey, and 0.299 of half a red
    EXPECT_TRUE(shows(5, 5, 0x404040));
}

TEST_F(PixelsTest, AColorMatrixThatCutsColoursAtBlackRecoloursTheBlendNotEachQuad) {
    // As the closing fade does late on: x -> 1.5 x - 0.75, so the grey backdrop (0.3) is cut at black, and the half
    // transparent light quad (0.9) over it blends to 0.6 before it is recoloured: 0.15. Quad by quad it would be 0.3.
    auto& group = stage.add<Container>();
    group.add<Quad>(100, 100, 0x4D4D4D);
    auto& light = group.add<Quad>(20, 20, 0xE6E6E6);
    light.setPosition(40, 40);
    light.alpha = 0.5;
    auto& colours = group.setFilter(ColorMatrixFilter());
    // The order matters, as each adjustment works on the result of the one before. Contrast gives
    // 1.5x - 0.25 and brightness then takes off 0.5; the other way round it would be 1.5x - 1.
    colours.adjustContrast(0.5);
    colours.adjustBrightness(-0.5);
    draw();
    EXPECT_TRUE(shows(50, 50, 0x262626));
    EXPECT_TRUE(shows(5, 5, 0x000000));
}

/// A premultiplied colour, opaque unless `alpha` says otherwise, recoloured as a finished layer is.
Color recolour(const ColorMatrixFilter& colours, std::array<double, 3> rgb, double alpha = 1) {
    Color result = 0;
    for (const auto& row : colours.rows) {
        const double value = row[0] * rgb[0] + row[1] * rgb[1] + row[2] * rgb[2] + row[3] * alpha;
        result = result << 8 | static_cast<Color>(std::lround(std::clamp(value, 0.0, alpha) * 255));
    }
    return result;
}

std::array<double, 3> channels(Color color) {
    return {redOf(color) / 255.0, greenOf(color) / 255.0, blueOf(color) / 255.0};
}

TEST_F(PixelsTest, TheClosingFadeRecoloursThePictureThatEverythingBlendedIntoItMakes) {
    // A backdrop that fills the stage; over it a half transparent quad, light added beyond white, and a cut-out.
    constexpr Color BACKDROP = 0xC04040;
    constexpr Color SEE_THROUGH = 0x20E0A0;
    constexpr Color ADDED = 0x40FF40;
    stage.color = 0x0000FF;
    auto& scene = stage.add<Container>();
    scene.add<Quad>(100, 100, BACKDROP);
    auto& seeThrough = scene.add<Quad>(20, 20, SEE_THROUGH);
    seeThrough.setPosition(20, 40);
    seeThrough.alpha = 0.5;
    auto& added = scene.add<Quad>(20, 20, ADDED);
    added.setPosition(60, 40);
    added.blendMode = BlendMode::Add;
    auto& cut = scene.add<Quad>(20, 20, 0xFFFFFF);
    cut.setPosition(40, 70);
    cut.alpha = 0.5;
    cut.blendMode = BlendMode::Erase;

    const auto [red, green, blue] = channels(BACKDROP);
    const auto [overRed, overGreen, overBlue] = channels(SEE_THROUGH);
    const auto [addedRed, addedGreen, addedBlue] = channels(ADDED);
    for (const bool cuts : {false, true}) {
        // Without the cut-out the scene is opaque throughout; with it, the stage's colour shows
        // through a hole. The same levels must hold in both cases.
        cut.visible = cuts;
        for (const double level : {-0.012, -0.25, -0.5, -1.0}) {
            // The expected colours are worked out from the rows of this very filter. The test thus
            // checks that blending comes before recolouring, not which matrix a level gives. The
            // reference is to the filter the scene now holds and is used until the next round
            // replaces it.
            const ColorMatrixFilter& colours = scene.setFilter(ColorMatrixFilter::faded(level));
            draw();
            const auto message = testing::Message() << "at " << level << (cuts ? ", with a cut-out" : "");
            // The four points checked are the bare backdrop, the half transparent quad, the added
            // light and the cut-out.
            EXPECT_TRUE(shows(5, 5, recolour(colours, {red, green, blue}))) << message;
            EXPECT_TRUE(
                shows(30, 50, recolour(colours, {(red + overRed) / 2, (green + overGreen) / 2, (blue + overBlue) / 2})))
                << message;
            // The sum is cut at white before the matrix sees it: the green, 0x40 + 0xFF, counts as
            // 1 and not as 1.25.
            EXPECT_TRUE(shows(70, 50,
                              recolour(colours, {std::min(red + addedRed, 1.0), std::min(green + addedGreen, 1.0),
                                                 std::min(blue + addedBlue, 1.0)})))
                << message;
            if (cuts) {
                // Half of the stage's blue shows through the recoloured half that is left.
                const Color left = recolour(colours, {red / 2, green / 2, blue / 2}, 0.5);
                EXPECT_TRUE(shows(50, 80, left + 0x80)) << message;
            }
        }
    }
}

TEST_F(PixelsTest, AnyColorMatrixRecoloursAStageThatItsBackdropFills) {
    // Red and blue change places, and all is darkened past black: no weighing of every channel alike makes that.
    auto& scene = stage.add<Container>();
    scene.add<Quad>(100, 100, 0xC04010);
    auto& light = scene.add<Quad>(20, 20, 0x2080F0);
    light.setPosition(40, 40);
    light.alpha = 0.5;
    // The new red is the old blue less a quarter, and the new blue the old red less a quarter. The
    // backdrop's 0xC0 of red thus becomes 0x80 of blue, and its other channels fall to 0. Under
    // the light the blend is 0x706080, which gives 0x402030.
    scene.setFilter(ColorMatrixFilter{.rows = {{{0, 0, 1, -0.25}, {0, 1, 0, -0.25}, {1, 0, 0, -0.25}}}});
    draw();
    EXPECT_TRUE(shows(5, 5, 0x000080));
    EXPECT_TRUE(shows(50, 50, 0x402030));
}

TEST_F(PixelsTest, AQuadIsLeftOutOnlyWhereALaterOpaqueOneHidesItWhole) {
    stage.color = 0x000000;
    auto& under = stage.add<Quad>(20, 20, 0xFF0000);
    under.setPosition(20, 20);
    auto& before = stage.add<Quad>(30, 30, 0x00FF00);
    before.setPosition(70, 70);
    // Covers 10 to 80.4, so the last pixel whose centre it reaches is 79.
    auto& cover = stage.add<Quad>(70.4, 70.4, 0x0000FF);
    cover.setPosition(10, 10);
    auto& over = stage.add<Quad>(10, 10, 0xFFFF00);
    over.setPosition(30, 30);
    draw();
    // The red lies wholly under the blue, and goes; the green only in part, and the yellow comes after it.
    EXPECT_TRUE(shows(25, 25, 0x0000FF));
    EXPECT_TRUE(shows(75, 75, 0x0000FF));
    EXPECT_TRUE(shows(85, 85, 0x00FF00));
    EXPECT_TRUE(shows(35, 35, 0xFFFF00));
    // The count is that of the latest draw: three without the red quad, and four further down,
    // where it has to stay.
    EXPECT_EQ(renderer.drawCalls(), 3);

    // Nor is a quad over a pixel whose centre the blue misses.
    under.setPosition(70, 20);
    // Now it ends at 81 and so owns pixel 80, whose centre at 80.5 lies outside the blue's 80.4.
    under.setSize(11, 20);
    draw();
    EXPECT_TRUE(shows(80, 25, 0xFF0000));
    EXPECT_EQ(renderer.drawCalls(), 4);
}

TEST_F(PixelsTest, WhatALaterOpaqueQuadHidesInPartIsCutAwayAndTheRestShowsAsBefore) {
    stage.color = 0x000000;
    // Soft enough that reading it from corners placed afresh moves no colour by more than rounding.
    const Texture sheet(bitmapOf(3, {0xC04040, 0x80A040, 0x4040C0, 0xC0C0C0, 0x808080, 0xC0C040}));
    // Marked opaque, since the covers can only cut away what is below them if nothing shows
    // through. One pixel in size, so its scale is its size on the stage.
    Bitmap solid = bitmapOf(1, {0x0000FF});
    solid.opaque = true;
    const Texture blue(solid);
    // The covers' edges fall on, beside and between pixel centres, and one lies over another. The last one's right
    // edge lies a hair past a centre, closer than the renderer places corners: that pixel may show either.
    constexpr Rect COVERS[] = {{30, 35, 30, 30}, {50.5, 0, 20, 100}, {0, 60.25, 100, 4.5}, {40, 70, 40.500008, 32}};
    enum Shows { PICTURE, COVER, EITHER };
    const auto expected = [&](int x, int y) {
        constexpr double NEAR = 1.0 / 256;
        // Starts as the picture, and each cover that contains the centre may overrule it. The
        // third cover spans 60.25 to 64.75, so rows 60 to 64 are surely blue. The last ends at
        // 80.500008, within a 256th of the centre of column 80, so there both answers pass unless
        // another cover has already claimed the pixel.
        Shows shows = PICTURE;
        for (const Rect& area : COVERS) {
            const Point centre{x + 0.5, y + 0.5};
            if (!area.contains(centre)) continue;
            const bool onEdge = std::min({centre.x - area.left(), area.right() - centre.x, centre.y - area.top(),
                                          area.bottom() - centre.y}) < NEAR;
            shows = onEdge && shows == PICTURE ? EITHER : COVER;
        }
        return shows;
    };
    // Smoothly read, mirrored or not, with its corners between pixels.
    for (const double scaleX : {27.3, -27.3}) {
        SCOPED_TRACE(scaleX);
        auto& image = stage.add<Image>(sheet);
        // A mirrored image grows to the left of its position: from 88.2 it reaches back 3 x 27.3 =
        // 81.9 to 6.3. Both rounds therefore fill the same area.
        image.setPosition(scaleX > 0 ? 6.3 : 88.2, 12.6);
        image.scaleX = scaleX;
        image.scaleY = 31.1;
        draw();
        // A copy, because the next draw() overwrites the picture that the covered one is compared
        // with.
        const Bitmap alone = picture;
        for (const Rect& area : COVERS) {
            auto& cover = stage.add<Image>(blue);
            cover.setPosition(area.x, area.y);
            cover.scaleX = area.width;
            cover.scaleY = area.height;
        }
        draw();
        for (int y = 0; y < WINDOW.height; ++y) {
            for (int x = 0; x < WINDOW.width; ++x) {
                const Color was = alone.pixelAt(x, y) & 0xFFFFFF;
                const bool asBefore = shows(x, y, was);
                const bool covered = shows(x, y, 0x0000FF);
                const Shows should = expected(x, y);
                // Stops at the first wrong pixel, since one fault could otherwise report
                // thousands.
                ASSERT_TRUE(should == PICTURE ? asBefore
                            : should == COVER ? covered
                                              : asBefore || covered)
                    << x << "," << y;
            }
        }
        // The second round needs a bare stage again, or its picture without covers would already
        // have them.
        stage.removeChildren();
    }
}

TEST_F(PixelsTest, BlurGlowAndShadowReachBeyondTheNode) {
    auto& square = addSquare(0xFF0000);
    square.setFilter(BlurFilter{2});
    draw();
    EXPECT_TRUE(shows(50, 50, 0xFF0000));
    // The edge at 40 lies midway between these two pixels, so what one loses the other gains and
    // together they keep one full red.
    EXPECT_NEAR(redOf(at(39, 50)) + redOf(at(40, 50)), 255, 30);
    EXPECT_GT(redOf(at(50, 63)), 10);
    EXPECT_TRUE(shows(50, 70, 0));

    square.setFilter(GlowFilter{.color = 0x00FF00});
    draw();
    // The glow lies around the square and leaves its own colour alone, even in the corner pixel.
    EXPECT_TRUE(shows(40, 40, 0xFF0000));
    EXPECT_GT(greenOf(at(39, 50)), 150);
    EXPECT_GT(greenOf(at(50, 60)), 150);
    EXPECT_TRUE(shows(34, 50, 0));

    stage.color = 0xFFFFFF;
    square.setFilter(DropShadowFilter{.distance = 14});
    draw();
    EXPECT_TRUE(shows(59, 59, 0xFF0000));
    // A distance of 14 moves the shadow about 10 to the right and 10 down, as 14 / 1.414 = 9.9.
    // Over white its half transparent black gives grey, and the square stays on top where the two
    // overlap.
    EXPECT_TRUE(shows(64, 64, 0x808080));
    EXPECT_TRUE(shows(38, 38, 0xFFFFFF));
}

TEST_F(PixelsTest, AShadowThatStandsStillIsKeptUntilWhatItShowsChanges) {
    stage.color = 0xFFFFFF;
    auto& square = stage.add<Quad>(10, 10, 0xFF0000);
    square.setPosition(40, 40);
    square.setFilter(DropShadowFilter{.distance = 14});
    draw();
    // The measure for all that follows: as many calls mean the shadow was made anew, fewer that
    // the kept picture was used.
    const int drawnAfresh = renderer.drawCalls();
    draw();  // Standing still, the shadow and the square are put together once, and then shown as one picture.
    draw();
    EXPECT_LT(renderer.drawCalls(), drawnAfresh);
    EXPECT_TRUE(shows(45, 45, 0xFF0000));
    EXPECT_TRUE(shows(55, 55, 0x808080));

    struct Seen {
        int x, y;
        Color color;
    };
    struct Case {
        const char* change;
        std::function<void()> make;
        bool drawnAgain;
        std::vector<Seen> seen;
    };
    const Color grey = 0x808080;
    // The cases build on each other: every change stays in place for the next, so their order
    // matters. Moving by whole pixels only shifts the kept picture; half a pixel changes how the
    // edges fall on the pixels, so it has to be made again.
    for (const auto& [change, make, drawnAgain, seen] : {
             Case{"moved by whole pixels",
                  [&] { square.x -= 10; },
                  false,
                  {{35, 45, 0xFF0000}, {45, 55, grey}, {46, 44, 0xFFFFFF}}},
             Case{"moved by half a pixel",
                  [&] { square.y += 0.5; },
                  true,
                  {{35, 45, 0xFF0000}, {45, 55, grey}, {46, 44, 0xFFFFFF}}},
             Case{"recoloured", [&] { square.color = 0x0000FF; }, true, {{35, 45, 0x0000FF}, {45, 55, grey}}},
             Case{"its filter changed",
                  [&] { square.filter<DropShadowFilter>()->distance = 4; },
                  true,
                  {{35, 45, 0x0000FF}, {48, 58, 0xFFFFFF}}},
             Case{"left as it was", [] {}, false, {{35, 45, 0x0000FF}, {48, 58, 0xFFFFFF}}},
         }) {
        make();
        draw();
        if (drawnAgain) {
            EXPECT_EQ(renderer.drawCalls(), drawnAfresh) << change;
        } else {
            EXPECT_LT(renderer.drawCalls(), drawnAfresh) << change;
        }
        // Looked at in either case, so that a stale picture is caught as well as a needless
        // redraw.
        for (const auto& [x, y, color] : seen) EXPECT_TRUE(shows(x, y, color)) << change << " at " << x << ", " << y;
    }
}

TEST_F(PixelsTest, DisplacementFollowsTheMapsRed) {
    const Texture map(bitmapOf(1, {0xFF0000, 0xFF0000, 0x00FFFF, 0x00FFFF}), 0.1);
    // A channel of 1 reads from 10 to the right, (1 - 0.5) x 20, and so moves the square left to
    // 30 to 50. A channel of 0 moves it right to 50 to 70. The map's change from red to cyan falls
    // at y = 50, between the two heights checked.
    auto& filter = addSquare(0xFFFFFF).setFilter(DisplacementMapFilter{.map = map, .scaleX = 20});
    draw();
    EXPECT_TRUE(shows(32, 42, 0xFFFFFF));
    EXPECT_TRUE(shows(55, 42, 0));
    EXPECT_TRUE(shows(68, 57, 0xFFFFFF));

    // Moves the map by two of its four rows, which makes the halves change places. One of the two
    // heights now falls outside the map, so the map must repeat for this to hold.
    filter.mapPoint.y = -20;
    draw();
    EXPECT_TRUE(shows(68, 42, 0xFFFFFF));
    EXPECT_TRUE(shows(32, 57, 0xFFFFFF));
}

TEST_F(PixelsTest, AnOpaqueDisplacedBandStillShowsWhatIsUnderItsRim) {
    // Every point shows what lies 10 above it, or 10 to the left.
    const Texture map(bitmapOf(1, {0x000000}), 0.1);
    stage.add<Quad>(100, 100, 0xFF0000);
    auto& band = stage.add<Quad>(100, 50, 0x00FF00);
    band.setPosition(0, 50);
    for (const auto& filter : {DisplacementMapFilter{.map = map, .scaleY = 20},
                               DisplacementMapFilter{.map = map, .scaleX = 20, .scaleY = 20}}) {
        band.setFilter(filter);
        // The round before left it at 0.5.
        band.alpha = 1;
        draw();
        // The band begins at 50 but is shown from 60 on. The ten rows between must let the red
        // through, although the band itself is opaque. Row 60, where the two meet, is left
        // unchecked.
        for (int y = 45; y < 60; ++y) EXPECT_TRUE(shows(50, y, 0xFF0000)) << y;
        for (int y = 61; y < 100; ++y) EXPECT_TRUE(shows(50, y, 0x00FF00)) << y;
        EXPECT_TRUE(shows(5, 80, 0x00FF00));  // The window's edge holds the band's.

        band.alpha = 0.5;
        draw();
        // Half green over red: a faded band must not be drawn as if it were opaque.
        EXPECT_TRUE(shows(50, 80, 0x808000));
    }

    // Two tiles with a seam between them, which still shows what is under it.
    band.removeFromParent();
    auto& tiles = stage.add<Container>();
    tiles.add<Quad>(50, 50, 0x00FF00).setPosition(0, 50);
    // Leaves column 50 free. The shift is only downwards, so the seam stays in its column.
    tiles.add<Quad>(49, 50, 0x00FF00).setPosition(51, 50);
    tiles.setFilter(DisplacementMapFilter{.map = map, .scaleY = 20});
    draw();
    for (int y = 61; y < 100; ++y) {
        EXPECT_TRUE(shows(50, y, 0xFF0000)) << y;
        EXPECT_TRUE(shows(49, y, 0x00FF00) && shows(51, y, 0x00FF00)) << y;
    }
    EXPECT_TRUE(shows(25, 55, 0xFF0000));

    // Read from below, the tiles rise over their rim, which is not drawn as opaque.
    tiles.setFilter(DisplacementMapFilter{.map = Texture(bitmapOf(1, {0xFF0000}), 0.1), .scaleY = 20});
    draw();
    // Now every point shows what lies 10 below it, so the tiles begin at 40. The last ten rows
    // would read from below the window and are still filled.
    for (int y = 41; y < 100; ++y) {
        EXPECT_TRUE(shows(25, y, 0x00FF00) && shows(75, y, 0x00FF00) && shows(50, y, 0xFF0000)) << y;
    }
}

TEST_F(PixelsTest, PixelateMakesCellsAndScanlinesDarkenRows) {
    auto& noise = stage.add<Image>(Texture(perlinNoise(WINDOW, {10, 10}, 2, 5)));
    noise.setFilter(PixelateFilter{5});
    draw();
    int edges = 0;
    for (int i = 1; i < 100; ++i) {
        // Every pixel equals the first one of its cell: 13 goes with 13 / 5 x 5 = 10. The
        // comparison is exact, as a cell has a single colour.
        EXPECT_EQ(at(i, i), at(i / 5 * 5, i / 5 * 5));
        edges += at(i, i) != at(i - 1, i - 1);
    }
    // The diagonal crosses 19 borders between cells. Most have to show a step, or a plain picture
    // would pass as well.
    EXPECT_GT(edges, 12);

    noise.removeFromParent();
    addSquare(0x808080).setFilter(ScanlineFilter{4});
    draw();
    EXPECT_GT(redOf(at(50, 42)) - redOf(at(50, 40)), 40);
    // The pattern repeats every 4 rows and is the same across the square, which is why the column
    // may differ too. It stops at 55 so that y + 4 stays inside.
    for (int y = 40; y < 56; ++y) EXPECT_TRUE(shows(58, y + 4, at(42, y)));
}

TEST_F(PixelsTest, EverythingComesBackAfterALostContext) {
    int reloads = 0;
    // The last argument makes the bitmap again when the texture's content is lost, and counts how
    // often it is asked.
    const Texture red(bitmapOf(1, {0xFF0000}), 0.1, [&reloads] {
        ++reloads;
        return bitmapOf(1, {0xFF0000});
    });
    stage.add<Image>(red).setFilter(ColorMatrixFilter());
    auto content = std::make_unique<Image>(red);
    content->y = 10;
    // Takes over the content, which is not to be used here afterwards. Its offset of 10 lies
    // inside the rendered picture, so the red begins at 50, 10 and the pixel at 55, 5 stays empty.
    stage.add<Image>(renderTexture(std::move(content), 20, 30)).x = 50;
    const Connection restored = runtime.events.contextRestored.connect([this] { renderer.contextRestored(); });

    for (const int losses : {0, 1}) {
        draw();
        EXPECT_TRUE(shows(5, 5, 0xFF0000));
        EXPECT_TRUE(shows(55, 15, 0xFF0000));
        EXPECT_TRUE(shows(55, 5, 0));
        // Two images use the texture, one of them through the rendered picture, yet a loss costs
        // one reload.
        EXPECT_EQ(reloads, losses);
        host.loseContext();
        // The loss is followed by a step before anything is drawn, so that the restored signal can
        // reach the renderer.
        runtime.step();
    }

    // The context has just been lost once more. A disposed texture must stay gone and not come
    // back by way of its reload.
    red.dispose();
    draw();
    EXPECT_TRUE(shows(5, 5, 0));
}

TEST_F(PixelsTest, AstcIsUploadedAsItIs) {
    // Not every graphics driver can read this format, and without it there is nothing to check.
    if (!renderer.supportsAstc()) GTEST_SKIP() << "This GPU has no ASTC";
    // One block of a single colour: its header, then red, green, blue and alpha in 16 bits each.
    const Bytes orange{0xFC, 0xFD, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x00, 0x80, 0, 0, 0xFF, 0xFF};
    stage.add<Image>(Texture(Bitmap{6, 6, orange, true, PixelFormat::Astc, 6, 6}));
    draw();
    EXPECT_TRUE(shows(3, 3, 0xFF8000));
}

}  // namespace
}  // namespace zumlet
