#include "engine/assets/AssetManager.h"

#include <gmock/gmock.h>

#include <nlohmann/json.hpp>

#include "engine/assets/PictureFile.h"
#include "engine/runtime/Log.h"
#include "engine/runtime/Runtime.h"
#include "engine/testhost/TestHost.h"

namespace zumlet {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// 4 x 2 pixels of white at half opacity.
const Bytes PNG = {0x89, 0x50, 0x4E, 0x47, 0x0D, 0x0A, 0x1A, 0x0A, 0x00, 0x00, 0x00, 0x0D, 0x49, 0x48, 0x44,
                   0x52, 0x00, 0x00, 0x00, 0x04, 0x00, 0x00, 0x00, 0x02, 0x08, 0x06, 0x00, 0x00, 0x00, 0x7F,
                   0xA8, 0x7D, 0x63, 0x00, 0x00, 0x00, 0x12, 0x49, 0x44, 0x41, 0x54, 0x78, 0x9C, 0x63, 0xF8,
                   0xFF, 0xFF, 0x7F, 0x03, 0x32, 0x66, 0x40, 0x17, 0x00, 0x00, 0xE0, 0x8D, 0x1B, 0xE9, 0xF6,
                   0x3D, 0x89, 0x00, 0x00, 0x00, 0x00, 0x00, 0x49, 0x45, 0x4E, 0x44, 0xAE, 0x42, 0x60, 0x82};

constexpr std::string_view DESCRIPTOR = R"(<TextureAtlas imagePath="bugs.png">
    <SubTexture name="fly_0001" x="1" y="0" width="3" height="2"/>
    <SubTexture name="fly_0000" x="0" y="0" width="1" height="2"/></TextureAtlas>)";

class AssetManagerTest : public testing::Test {
protected:
    AssetManagerTest() {
        host.putAsset("assets/images/bugs.png", PNG);
        host.putAsset("assets/images/bugs.xml", DESCRIPTOR);
    }

    void start(std::initializer_list<const char*> paths) {
        for (const char* path : paths) assets->enqueue(path);
        assets->loadQueue([this](double fraction) { progress.push_back(fraction); });
    }

    TestHost host;
    Runtime runtime{host};
    std::unique_ptr<AssetManager> assets = std::make_unique<AssetManager>(host, 2, false);
    std::vector<double> progress;
    std::vector<std::string> log;
    LogCapture capture{[this](LogLevel, std::string_view line) { log.emplace_back(line); }};
};

TEST_F(AssetManagerTest, LoadsBetweenFramesAndFreesOnRemoval) {
    host.putAsset("assets/data/list.json", "\xEF\xBB\xBF[1, 2]");
    host.putAsset("assets/images/sky.png", PNG);
    start({"assets/images/bugs.xml", "assets/images/bugs.atf", "assets/data/list.json", "assets/images/sky.png"});
    EXPECT_TRUE(assets->isLoading());
    EXPECT_THAT(progress, IsEmpty());
    runtime.step();

    EXPECT_THAT(progress, ElementsAre(0.25, 0.5, 0.75, 1));
    EXPECT_THAT(log, IsEmpty());
    EXPECT_FALSE(assets->isLoading());
    EXPECT_EQ(assets->getObject("list")->size(), 2U);
    EXPECT_EQ(assets->getTexture("sky").width(), 2);
    EXPECT_FALSE(assets->getTexture("bugs")) << "an atlas's picture must not hide a region of the same name";
    const auto frames = assets->getTextures("fly_");
    ASSERT_EQ(frames.size(), 2U);
    EXPECT_EQ(std::pair(frames[0].width(), frames[1].width()), std::pair(0.5, 1.5));

    assets->removeTextureAtlas("bugs");
    assets->removeTextureAtlas("bugs");
    EXPECT_TRUE(frames[0].isDisposed());
    EXPECT_FALSE(assets->getTexture("fly_0000"));
}

TEST_F(AssetManagerTest, BadFilesAreNamedAndTheLoadEnds) {
    host.putAsset("assets/data/cut.json", "[1, ");
    host.putAsset("assets/images/bugs.png", "not a picture");
    host.putAsset("assets/images/junk.xml", "<TextureAtlas");
    start({"assets/data/cut.json", "assets/images/absent.jpg", "assets/images/junk.xml", "assets/images/bugs.png",
           "assets/images/bugs.xml"});
    runtime.step();
    EXPECT_THAT(log, ElementsAre(HasSubstr("cut.json"), HasSubstr("absent.jpg"), HasSubstr("junk.xml"),
                                 HasSubstr("bugs.png"), HasSubstr("bugs.xml")));
    EXPECT_EQ(progress.back(), 1);
    EXPECT_THAT(assets->atlases(), IsEmpty());
}

TEST_F(AssetManagerTest, AnEmptyLoadEndsAtOnceAndAnAbandonedOneNever) {
    start({"assets/images/bugs.png"});
    start({});
    EXPECT_THAT(progress, ElementsAre(1));
    EXPECT_TRUE(assets->isLoading());
    assets.reset();
    runtime.step();
    EXPECT_THAT(progress, ElementsAre(1));
}

TEST(PictureFile, DecodesPremultipliedAndRefusesEveryCutFile) {
    const auto bitmap = decodePicture(PNG);
    ASSERT_TRUE(bitmap);
    EXPECT_EQ(bitmap->pixelAt(3, 1), 0x80808080);

    Bytes astc{0x13, 0xAB, 0xA1, 0x5C, 4, 4, 1, 5, 0, 0, 4, 0, 0, 1, 0, 0};
    const Bytes twoEmptyBlocksDeflated{0x78, 0x9C, 0x63, 0x60, 0xC0, 0x0F, 0x00, 0x00, 0x20, 0x00, 0x01};
    astc.insert(astc.end(), twoEmptyBlocksDeflated.begin(), twoEmptyBlocksDeflated.end());
    ASSERT_TRUE(decodePicture(astc));
    constexpr std::size_t PNG_TRAILER = 20;  // Checksums and the end mark: every pixel has come by then.
    for (const Bytes& file : {Bytes(PNG.begin(), PNG.end() - PNG_TRAILER), astc}) {
        for (std::size_t size = 0; size < file.size(); ++size) EXPECT_FALSE(decodePicture({file.data(), size})) << size;
    }
}

}  // namespace
}  // namespace zumlet
