/*
 * Parses small atlas descriptors and cuts named regions from a blank bitmap, checking lookup,
 * shown size and disposal. An atlas is built from a parsed descriptor, so malformed input has to
 * fail at the parse.
 */
#include "engine/display/TextureAtlas.h"

#include <gmock/gmock.h>

namespace zumlet {
namespace {

TEST(TextureAtlasTest, FindsRegionsByPrefixAtTheirUntrimmedShownSize) {
    // A byte order mark precedes the XML, and the entries stand out of order, though names come
    // back sorted.
    const auto descriptor = AtlasDescriptor::parse(
        "\xEF\xBB\xBF"
        R"(<TextureAtlas imagePath="bugs.png">
        <SubTexture name="fly_0001" x="0" y="0" width="4" height="4" frameX="-2" frameY="0" frameWidth="10" frameHeight="6"/>
        <SubTexture name="fly_0000" x="4" y="0" width="4" height="4" resolution="0.5"/>
        <SubTexture name="fog" x="8" y="0" width="4" height="4"/></TextureAtlas>)");
    ASSERT_TRUE(descriptor);
    EXPECT_EQ(descriptor->imagePath, "bugs.png");
    const TextureAtlas atlas(Texture(Bitmap{16, 4}, 2), *descriptor);
    EXPECT_THAT(atlas.names("fly_"), testing::ElementsAre("fly_0000", "fly_0001"));
    EXPECT_FALSE(atlas.hasPrefix("flz"));
    EXPECT_FALSE(atlas.texture("fly_"));

    const auto frames = atlas.textures("fly_");
    atlas.dispose();
    EXPECT_TRUE(frames[0].isDisposed());
    // Sizes can still be read after disposal: 4 / (2 * 0.5) = 4 for the first, and for the trimmed
    // one its frame, 10 / 2 = 5.
    EXPECT_EQ(frames[0].width(), 4);
    EXPECT_EQ(frames[1].width(), 5);
}

TEST(TextureAtlasTest, RefusesMalformedDescriptors) {
    for (const char* xml : {"", "<TextureAtlas>", "<font/>"}) EXPECT_FALSE(AtlasDescriptor::parse(xml)) << xml;
    // 1e99 is finite as a double and is refused all the same.
    for (const std::string attributes :
         {R"(width="1" height="1")", R"(name="a" width="1")", R"(name="a" width="-1" height="1")",
          R"(name="a" width="nan" height="1")", R"(name="a" width="1" height="1e99")",
          R"(name="a" width="1" height="1" resolution="0")"}) {
        const std::string xml = R"(<TextureAtlas><SubTexture x="0" y="0" )" + attributes + "/></TextureAtlas>";
        EXPECT_FALSE(AtlasDescriptor::parse(xml)) << attributes;
    }
}

}  // namespace
}  // namespace zumlet
