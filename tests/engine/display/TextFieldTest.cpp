/*
 * Lays out short strings in a tiny made-up font and checks line counts, bounds and drawn corners.
 * The font is registered before each test and dropped after it. Its advance of 10, line height of
 * 12 and kerning of -3 between a and ñ are what the expected numbers follow from. Formats are
 * changed on a live field, so its next measurement must reflect the change.
 */
#include "engine/display/TextField.h"

#include <gtest/gtest.h>

namespace zumlet {
namespace {

constexpr std::string_view FONT = R"(<font><info face="test" size="10"/><common lineHeight="12" base="9"/><chars>
    <char id="32" xadvance="10"/>
    <char id="97" x="0" y="0" width="8" height="8" xoffset="1" yoffset="2" xadvance="10"/>
    <char id="241" x="8" y="0" width="8" height="8" xoffset="1" yoffset="2" xadvance="10"/>
    </chars><kernings><kerning first="97" second="241" amount="-3"/></kernings></font>)";

struct TextFieldTest : testing::Test {
    TextFieldTest() { registerFont(BitmapFont::parse(Texture(Bitmap{16, 8}, 3), FONT)); }
    ~TextFieldTest() override { forgetFonts(); }
};

TEST_F(TextFieldTest, WrapsAtSpacesAndSplitsOnlyWordsThatFillALine) {
    struct Case {
        const char* text;
        int lines;
        double width;
    };
    // Five letters fill the width of 50 exactly. The kerned pair takes 10 - 3 + 10 = 17, and the
    // broken UTF-8 adds no width.
    for (const auto& [text, lines, width] :
         {Case{"", 0, 0}, Case{"aa aa", 1, 50}, Case{"aaa aa", 2, 30}, Case{"aaaaa   a", 2, 50}, Case{"aaaaaaa", 2, 50},
          Case{"a\n\na", 3, 10}, Case{"añ", 1, 17}, Case{"a\xC3?\x80\xE2\x82", 1, 10}}) {
        const TextField field(50, 1, text, {.size = 10, .fit = TextFit::GrowDown});
        EXPECT_EQ(field.lineCount(), lines) << text;
        EXPECT_EQ(field.textBounds().width, width) << text;
        EXPECT_EQ(field.height(), lines * 12) << text;
    }
}

TEST_F(TextFieldTest, AlignsItsGlyphsAndFollowsChangesOfFormat) {
    TextField field(100, 60, "añ", {.size = 20});
    EXPECT_EQ(field.textBounds(), (Rect{33, 18, 34, 24}));
    field.format.hAlign = HAlign::Right;
    field.format.vAlign = VAlign::Bottom;

    DrawList list;
    list.begin({0, 0, 1280, 720}, 1);
    field.draw(list, {});
    ASSERT_EQ(list.quads().size(), 2U);
    // At double size the text is 34 wide and starts at 100 - 34 = 66; ñ begins at 66 + 2 * (10 -
    // 3) + 2 * 1 = 82.
    EXPECT_FLOAT_EQ(list.quads()[1].corners[0].x, 82);
    EXPECT_FLOAT_EQ(list.quads()[1].corners[2].y, 56);
    EXPECT_FLOAT_EQ(list.quads()[1].corners[0].u, 0.5);
}

TEST_F(TextFieldTest, FitsByDroppingLinesShrinkingOrGrowing) {
    TextField field(30, 10, "aaaaaa", {.size = 10});
    EXPECT_EQ(field.lineCount(), 1);
    field.format.fit = TextFit::Shrink;
    // Six letters on one line fit a width of 30 up to size 5; two lines would fit the height of 10
    // only up to about 4.2.
    EXPECT_NEAR(field.shownFontSize(), 4.9, 0.1);
    field.format.fit = TextFit::GrowBoth;
    EXPECT_EQ(field.localBounds(), (Rect{0, 0, 60, 12}));
}

}  // namespace
}  // namespace zumlet
