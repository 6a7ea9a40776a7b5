/*
 * Renders small SVG sources held in strings and checks pixels, atlas regions and failure messages.
 * The fixture wraps a body in a 40 by 20 picture, writes it as test.svg into a scratch folder and
 * reads it back through readSprites. Includes are looked up in the folder's parts directory, so a
 * test writes its parts before it calls sprites. Frames are then rendered one by one or packed by
 * buildAtlas.
 */
#include <gmock/gmock.h>

#include "ScratchFolder.h"
#include "bake/pictures/Atlas.h"
#include "bake/pictures/Interpolation.h"

namespace zumlet::bake {
namespace {

constexpr Pixel RED{255, 0, 0, 255};
constexpr Pixel BLUE{0, 0, 255, 255};

class PicturesTest : public testing::Test {
protected:
    std::vector<Sprite> sprites(const std::string& body) {
        return readSprites({folder.write("test.svg", R"(<svg width="40" height="20">)" + body + "</svg>")},
                           folder.path() / "parts");
    }

    ScratchFolder folder;
};

TEST_F(PicturesTest, FramesSampleTheirAnimations) {
    // The four frames of a looping sprite fall at 0, 1/4, 1/2 and 3/4 of its run, so 0;24 gives 0,
    // 6, 12, 18. With once="yes" the last frame is the end itself: thirds, hence 0, 8, 16, 24. An
    // animation of 500ms is over by the third frame and holds 24. A spline without key splines
    // eases: a quarter of the way gives 0.15625 * 32 = 5. The sum adds to the rectangle's own 3,
    // which also remains where data-except names the pose.
    const struct {
        const char* sprite;
        const char* animation;
        std::vector<int> lefts;
    } cases[] = {
        {R"(frames="4")", R"(values="0;24")", {0, 6, 12, 18}},
        {R"(frames="4" once="yes")", R"(from="0" to="24")", {0, 8, 16, 24}},
        {R"(frames="4")", R"(values="0;24" dur="500ms")", {0, 12, 24, 24}},
        {R"(frames="4")", R"(values="0;24" dur=".5s" begin="-.25s" repeatCount="indefinite")", {12, 0, 12, 0}},
        {R"(frames="3")", R"(values="1;2;3" calcMode="discrete")", {1, 2, 3}},
        {R"(frames="4")", R"(values="0;30;0" keyTimes="0;.75;1")", {0, 10, 20, 30}},
        {R"(frames="4")", R"(values="0;32" calcMode="spline")", {0, 5, 16, 27}},
        {R"(frames="2")", R"(values="0;8" additive="sum")", {3, 7}},
        {R"(frames="2" pose="die")", R"(values="0;8" data-except="attack die")", {3, 3}},
    };
    for (const auto& test : cases) {
        const auto read =
            sprites(fmt::format(R"svg(<sprite {}/><rect width="2" height="2" fill="red" transform="translate(3)">)svg"
                                R"(<animateTransform type="translate" {}/></rect>)",
                                test.sprite, test.animation));
        std::vector<int> lefts;
        for (int frame = 0; frame < read[0].frameCount; ++frame) {
            const Bitmap bitmap = read[0].render(frame);
            // The rectangle touches the top row, so the index of the first red pixel is its left
            // edge. Without a red pixel the result is the pixel count, which matches no case.
            lefts.push_back(static_cast<int>(std::ranges::find(bitmap.pixels, RED) - bitmap.pixels.begin()));
        }
        EXPECT_EQ(lefts, test.lefts) << test.animation;
    }
}

TEST(InterpolationTest, BlendsColoursAndPaths) {
    // Channels blend separately: red 255 * 0.8 = 204 = cc, blue 255 * 0.2 = 51 = 33.
    EXPECT_EQ(interpolate("#f00", "#0000ff", 0.2), "#cc0033");
    // The two spellings differ in spaces and commas but have the same commands. -2 and 4 meet at
    // 1, while equal numbers keep the text of the first path. The arc's 01 is two flags, not one
    // number.
    EXPECT_EQ(interpolate("M0-2a5 5 0 01 4,4z", "M0 4 a5 5 0 01 4 4 z", 0.5), "M0 1.0000a5 5 0 01 4,4z");
    // Words cannot be blended, so the value switches: at 0.6 it is already the second.
    EXPECT_EQ(interpolate("none", "inline", 0.6), "inline");
}

TEST_F(PicturesTest, APartIncludedTwiceKeepsItsOwnColours) {
    // Both copies carry a gradient with the id g, so a clash of ids would paint them alike. The
    // first copy takes its tint from the sprite and x from the part's own default of 0; the second
    // sets both itself and covers x 20 to 29.
    folder.write("parts/chip.svg",
                 R"svg(<svg var-x="0"><linearGradient id="g"><stop stop-color="${tint}"/></linearGradient>
                                      <rect x="${x}" width="${side:9}" height="9" fill="url(#g)"/></svg>)svg");
    const Bitmap bitmap = sprites(R"(<include href="chip.svg"/><include href="chip.svg" var-tint="blue" var-x="20"/>
                                     <sprite var-tint="red"/>)")[0]
                              .render(0);
    EXPECT_EQ(bitmap.at(4, 4), RED);
    EXPECT_EQ(bitmap.at(24, 4), BLUE);
}

TEST_F(PicturesTest, AWrappedScatterJoinsItself) {
    const Bitmap bitmap = sprites(R"(<scatter count="30" x="0 38" y="0 20" wrap-x="38" pick-c="red blue">
                                     <rect x="-4" width="8" height="4" fill="${c}"/></scatter>)")[0]
                              .render(0);
    // Two blank strips would also be equal, so the left one must first be shown to hold something.
    EXPECT_NE(bitmap.cut({0, 0, 2, 20}), Bitmap(2, 20));
    EXPECT_EQ(bitmap.cut({0, 0, 2, 20}), bitmap.cut({38, 0, 2, 20}));
}

TEST_F(PicturesTest, AnAtlasTurnsTrimsSharesAndPads) {
    const Atlas atlas = buildAtlas(sprites(R"(
        <sprite name="nose_" frames="2" turn="left"><rect x="30" y="4" width="6" height="2" fill="red"/></sprite>
        <sprite name="tile" tile="yes" resolution="0.5"><rect width="40" height="20" fill="blue"/></sprite>)"));
    const auto document = atlas.descriptor("test.png");
    const auto region = [&](const char* name) { return document.first_child().find_child_by_attribute("name", name); };
    const auto numbers = [&](const char* name, std::initializer_list<const char*> attributes) {
        std::vector<int> values;
        for (const char* attribute : attributes) values.push_back(region(name).attribute(attribute).as_int());
        return values;
    };
    // Turned left, the 40 by 20 picture becomes 20 by 40, and the rectangle lands at 4,4 with a
    // size of 2 by 6. One clear pixel on each side makes that 4 by 8 at 3,3, written as negative
    // frame offsets.
    EXPECT_EQ(numbers("nose_0001", {"width", "height", "frameX", "frameY", "frameWidth", "frameHeight"}),
              (std::vector{4, 8, -3, -3, 20, 40}));
    EXPECT_EQ(numbers("nose_0000", {"x", "y"}), numbers("nose_0001", {"x", "y"}));
    EXPECT_FALSE(region("nose_0000").attribute("opaque"));
    EXPECT_TRUE(region("tile").attribute("opaque").as_bool());
    EXPECT_STREQ(region("tile").attribute("resolution").value(), "0.5");

    const auto corner = numbers("tile", {"x", "y"});
    // At half resolution the tile is 20 by 10. The cut takes one pixel more on each side, which
    // must repeat the tile's colour.
    EXPECT_THAT(atlas.bitmap.cut({corner[0] - 1, corner[1] - 1, 22, 12}).pixels, testing::Each(BLUE));
}

TEST(BitmapTest, StraightPixelsBleedColourIntoTheClear) {
    Bitmap bitmap(3, 1);
    bitmap.at(0, 0) = {128, 0, 64, 128};
    // Dividing by alpha gives 128 * 255 / 128 = 255 and 64 * 255 / 128 = 128, rounded. The clear
    // neighbour takes that colour at alpha 0, but the pixel beyond it stays empty.
    EXPECT_EQ(bitmap.straightPixels(), (std::vector<Pixel>{{255, 0, 128, 128}, {255, 0, 128, 0}, {}}));
}

TEST_F(PicturesTest, BadSourcesSayWhy) {
    // Closes a circle with the case that includes test.svg, since sprites writes its body to the
    // very file named here.
    folder.write("parts/test.svg", R"(<svg><include href="../test.svg"/></svg>)");
    const std::pair<const char*, const char*> cases[] = {
        {R"(<rect fill="${tint}"/>)", "test.svg: test: nothing sets var-tint"},
        {R"(<include href="lost.svg"/>)", "lost.svg"},
        {R"(<include href="test.svg"/>)", "includes itself"},
        {R"(<sprite name="a"/><sprite name="a"/>)", "a is also in"},
        {R"(<path><animate attributeName="d" values="M0 0;M0 0h1"/></path>)", "same form"},
        {R"(<sprite name="vast" width="2100" tile="yes"/>)", "The biggest: vast"},
    };
    for (const auto& test : cases) {
        // Reading and packing both run inside the step, so a fault of either is caught.
        EXPECT_THAT(failureOf([&] { buildAtlas(sprites(test.first)); }), testing::HasSubstr(test.second));
    }
}

}  // namespace
}  // namespace zumlet::bake
