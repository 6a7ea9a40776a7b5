/*
 * Runs the asset loader and the picture decoders on small files made in memory, with a test host
 * in place of the device. The fixture queues files and steps the runtime by hand, then looks at
 * the reported progress, the log and the loaded assets. The PictureFile tests compare decoding in
 * bands with decoding whole and feed both damaged files. The AssetManagerBands tests use a host
 * with graphics, as large pictures reach the GPU piece by piece. Their expected values come from
 * decoding the same file in one go, so the two ways are checked against each other.
 */
#include "engine/assets/AssetManager.h"

#include <gmock/gmock.h>

#include <png.h>

#include <functional>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/assets/PictureFile.h"
#include "engine/display/DisplayStage.h"
#include "engine/display/Image.h"
#include "engine/gfx/DrawList.h"
#include "engine/gfx/Renderer.h"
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

// fly_0001 is listed before fly_0000, so a test that gets fly_0000 first shows that frames are
// ordered by name and not by their place in the file.
constexpr std::string_view DESCRIPTOR = R"(<TextureAtlas imagePath="bugs.png">
    <SubTexture name="fly_0001" x="1" y="0" width="3" height="2"/>
    <SubTexture name="fly_0000" x="0" y="0" width="1" height="2"/></TextureAtlas>)";

/// The PNG file of `pixels`, laid out as `image` says.
Bytes encoded(png_image image, const std::vector<std::uint8_t>& pixels) {
    png_alloc_size_t bytes = 0;
    // Without a buffer libpng just works out the size. The image is a copy of the caller's, as
    // both calls take its address and may write to it.
    png_image_write_get_memory_size(image, bytes, 0, pixels.data(), 0, nullptr);
    Bytes file(bytes);
    png_image_write_to_memory(&image, file.data(), &bytes, 0, pixels.data(), 0, nullptr);
    // The second call leaves in `bytes` the size it really wrote, and the file is trimmed to that.
    file.resize(bytes);
    return file;
}

/// A PNG of `size` whose pixels tell where they are, with the channels of `format` (a PNG_FORMAT_ of libpng's).
Bytes pngOf(PixelSize size, png_uint_32 format) {
    png_image image{.version = PNG_IMAGE_VERSION};
    image.width = static_cast<png_uint_32>(size.width);
    image.height = static_cast<png_uint_32>(size.height);
    image.format = format;
    // The channels are pushed as grey or red first and alpha last, so formats with blue or alpha
    // in front would come out with their channels swapped.
    const bool colour = format & PNG_FORMAT_FLAG_COLOR;
    const bool alpha = format & PNG_FORMAT_FLAG_ALPHA;
    std::vector<std::uint8_t> pixels;
    for (int y = 0; y < size.height; ++y) {
        for (int x = 0; x < size.width; ++x) {
            // The casts keep the low eight bits, so in a wide picture column 1000 has the value
            // 232.
            pixels.push_back(static_cast<std::uint8_t>(x));
            if (colour) pixels.insert(pixels.end(), {static_cast<std::uint8_t>(y), static_cast<std::uint8_t>(x ^ y)});
            // Every third diagonal is opaque and the rest varies: pixel (2, 1) has alpha 255, as 2
            // + 1 divides by 3, while (3, 1) has 3 * 7 + 1 = 22. Neighbouring pixels thus differ,
            // and a shifted row or column shows up.
            if (alpha) pixels.push_back(static_cast<std::uint8_t>((x + y) % 3 == 0 ? 255 : (x * 7 + y) % 256));
        }
    }
    return encoded(image, pixels);
}

/// An RGBA PNG of `size` whose alpha `alphaAt` gives.
Bytes pngWithAlpha(PixelSize size, const std::function<std::uint8_t(int x, int y)>& alphaAt) {
    png_image image{.version = PNG_IMAGE_VERSION};
    image.width = static_cast<png_uint_32>(size.width);
    image.height = static_cast<png_uint_32>(size.height);
    image.format = PNG_FORMAT_RGBA;
    std::vector<std::uint8_t> pixels;
    for (int y = 0; y < size.height; ++y) {
        for (int x = 0; x < size.width; ++x) pixels.insert(pixels.end(), {90, 160, 40, alphaAt(x, y)});
    }
    return encoded(image, pixels);
}

// Holds a host with one atlas, and a loader that makes progress when a test steps the runtime.
// Members are destroyed from the last to the first, so the log capture ends before the list it
// writes to is gone. The manager is held by pointer so that a test can destroy it in the middle of
// a load.
class AssetManagerTest : public testing::Test {
protected:
    AssetManagerTest() {
        host.putAsset("assets/images/bugs.png", PNG);
        host.putAsset("assets/images/bugs.xml", DESCRIPTOR);
    }

    // Queues the paths in order and starts a load that records each reported fraction. With no
    // paths the sole report comes before this returns.
    void start(std::initializer_list<const char*> paths) {
        for (const char* path : paths) assets->enqueue(path);
        assets->loadQueue([this](double fraction) { progress.push_back(fraction); });
    }

    TestHost host;
    Runtime runtime{host};
    // The 2 is the picture scale: the PNG is 4 pixels wide and its texture 2 units, and a region
    // of 1 pixel is 0.5 wide.
    std::unique_ptr<AssetManager> assets = std::make_unique<AssetManager>(host, 2, false);
    std::vector<double> progress;
    std::vector<std::string> log;
    LogCapture capture{[this](LogLevel, std::string_view line) { log.emplace_back(line); }};
};

TEST_F(AssetManagerTest, LoadsBetweenFramesAndFreesOnRemoval) {
    // The file begins with a UTF-8 byte order mark, which the loader has to skip before it parses
    // the JSON.
    host.putAsset("assets/data/list.json", "\xEF\xBB\xBF[1, 2]");
    host.putAsset("assets/images/sky.png", PNG);
    // The descriptor is queued ahead of its picture, and the picture is asked for as .atf though
    // the host was given a .png. The empty log below shows that neither counts as an error.
    start({"assets/images/bugs.xml", "assets/images/bugs.atf", "assets/data/list.json", "assets/images/sky.png"});
    EXPECT_TRUE(assets->isLoading());
    EXPECT_THAT(progress, IsEmpty());
    runtime.step();

    // One step is enough for these small files, and each of the four adds a quarter.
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
    // Removing an atlas that is already gone must do no harm.
    assets->removeTextureAtlas("bugs");
    // This texture was fetched before the removal, so holders of old textures can tell that theirs
    // has been freed.
    EXPECT_TRUE(frames[0].isDisposed());
    EXPECT_FALSE(assets->getTexture("fly_0000"));
}

TEST_F(AssetManagerTest, BadFilesAreNamedAndTheLoadEnds) {
    host.putAsset("assets/data/cut.json", "[1, ");
    host.putAsset("assets/images/bugs.png", "not a picture");
    host.putAsset("assets/images/junk.xml", "<TextureAtlas");
    // bugs.xml is sound in itself, but its picture is not, so the descriptor is logged too and no
    // atlas is made.
    start({"assets/data/cut.json", "assets/images/absent.jpg", "assets/images/junk.xml", "assets/images/bugs.png",
           "assets/images/bugs.xml"});
    runtime.step();
    EXPECT_THAT(log, ElementsAre(HasSubstr("cut.json"), HasSubstr("absent.jpg"), HasSubstr("junk.xml"),
                                 HasSubstr("bugs.png"), HasSubstr("bugs.xml")));
    // Failed files count towards the progress as well; otherwise a load with one bad file would
    // not reach 1.
    EXPECT_EQ(progress.back(), 1);
    EXPECT_THAT(assets->atlases(), IsEmpty());
}

TEST_F(AssetManagerTest, AnEmptyLoadEndsAtOnceAndAnAbandonedOneNever) {
    start({"assets/images/bugs.png"});
    // The second load has nothing to do and reports 1 at once, though the first is still waiting
    // for a step.
    start({});
    EXPECT_THAT(progress, ElementsAre(1));
    EXPECT_TRUE(assets->isLoading());
    // The first load's callback must not run once its manager is gone, so the step that follows
    // adds no progress.
    assets.reset();
    runtime.step();
    EXPECT_THAT(progress, ElementsAre(1));
}

TEST(PictureFile, DecodesPremultipliedAndRefusesEveryCutFile) {
    const auto bitmap = decodePicture(PNG);
    ASSERT_TRUE(bitmap);
    // White at half opacity has its colour multiplied by its alpha, so all four channels hold 0x80
    // and not 0xFF for the colours.
    EXPECT_EQ(bitmap->pixelAt(3, 1), 0x80808080);

    Bytes astc{0x13, 0xAB, 0xA1, 0x5C, 4, 4, 1, 5, 0, 0, 4, 0, 0, 1, 0, 0};
    const Bytes twoEmptyBlocksDeflated{0x78, 0x9C, 0x63, 0x60, 0xC0, 0x0F, 0x00, 0x00, 0x20, 0x00, 0x01};
    astc.insert(astc.end(), twoEmptyBlocksDeflated.begin(), twoEmptyBlocksDeflated.end());
    ASSERT_TRUE(decodePicture(astc));
    constexpr std::size_t PNG_TRAILER = 20;  // Checksums and the end mark: every pixel has come by then.
    for (const Bytes& file : {Bytes(PNG.begin(), PNG.end() - PNG_TRAILER), astc}) {
        // Each shorter length is tried, down to an empty file. The complete files were seen to
        // decode above, so it is the cut that makes them fail.
        for (std::size_t size = 0; size < file.size(); ++size) EXPECT_FALSE(decodePicture({file.data(), size})) << size;
    }
}

TEST(PictureFile, BandsHoldTheSamePixelsAsTheWholePicture) {
    struct Case {
        const char* kind;
        png_uint_32 format;
    };
    for (const Case c : {Case{"colour and alpha", PNG_FORMAT_RGBA}, Case{"colour", PNG_FORMAT_RGB},
                         Case{"grey", PNG_FORMAT_GRAY}, Case{"grey and alpha", PNG_FORMAT_GA}}) {
        // The picture has 50 rows: bands of 1 give fifty, bands of 7 give seven and a last one of
        // a single row, and 64 asks for more than there is and gets all 50 at once.
        for (const int rows : {1, 7, 64}) {
            for (const PixelFormat order : {PixelFormat::Rgba, PixelFormat::Bgra}) {
                SCOPED_TRACE(testing::Message()
                             << c.kind << ", bands of " << rows << ", blue first " << (order == PixelFormat::Bgra));
                Bytes file = pngOf({37, 50}, c.format);
                // The whole decodes come before the bands are opened, as opening may take over the
                // file's bytes.
                const auto whole = decodePicture(file, order);
                const auto plain = decodePicture(file);
                ASSERT_TRUE(whole && plain);
                EXPECT_EQ(whole->format, order);
                const auto bands = PngBands::open(file, order);
                ASSERT_TRUE(bands);
                EXPECT_EQ(bands->size(), (PixelSize{37, 50}));
                Bitmap joined{37, 0};
                // Each band is read into the last one's memory, at first that of another picture, of another size.
                std::vector<std::uint8_t> spare(std::size_t{4} * 37 * 3 + 5, 0xAB);
                // A row takes 148 bytes and the first spare buffer has 449, so a band of 1 row has
                // to shrink it and a band of 7 has to grow it. Any 0xAB left over would spoil the
                // comparison below.
                while (bands->hasMore()) {
                    auto band = bands->next(rows, std::move(spare));
                    ASSERT_TRUE(band);
                    EXPECT_EQ(band->format, order);
                    joined.height += band->height;
                    joined.pixels.insert(joined.pixels.end(), band->pixels.begin(), band->pixels.end());
                    spare = std::move(band->pixels);
                }
                // This compares raw bytes, so the bands must also store their channels in the same
                // order as the whole picture.
                EXPECT_EQ(joined.pixels, whole->pixels);
                EXPECT_FALSE(bands->next(rows));

                // The same colours either way round.
                for (int y = 0; y < 50; ++y) {
                    for (int x = 0; x < 37; ++x) ASSERT_EQ(whole->pixelAt(x, y), plain->pixelAt(x, y)) << x << "," << y;
                }
            }
        }
    }
}

TEST(PictureFile, ACutFileEndsItsBandsAndAnUnbandableOneIsLeftAlone) {
    const Bytes whole = pngOf({64, 64}, PNG_FORMAT_RGBA);
    for (const std::size_t size : {whole.size() / 2, whole.size() - 8}) {
        Bytes cut(whole.begin(), whole.begin() + static_cast<std::ptrdiff_t>(size));
        // Opening succeeds on a cut file whose beginning is intact; the damage comes out later,
        // when a band is asked for.
        const auto bands = PngBands::open(cut);
        ASSERT_TRUE(bands) << size;
        std::optional<Bitmap> band;
        while ((band = bands->next(16))) {
        }
        // The last 12 bytes of a PNG are its end chunk, so the file that lacks 8 still holds all
        // its pixels and may read all 64 rows. The half file must stop before that.
        EXPECT_LT(bands->rowsRead(), 64 + (size == whole.size() - 8 ? 1 : 0)) << size;
        // Once the bands have ended in failure, asking again must still give nothing.
        EXPECT_FALSE(bands->next(16));
    }
    // A byte changed among the compressed rows: the chunk's checksum finds it by the last band at the latest.
    Bytes damaged = whole;
    damaged[damaged.size() / 2] ^= 0x10;
    const auto bands = PngBands::open(damaged);
    ASSERT_TRUE(bands);
    int rows = 0;
    while (const auto band = bands->next(16)) rows += band->height;
    // The rows handed out come in bands of 16, so at least one band was refused and 48 rows at
    // most got through.
    EXPECT_LT(rows, 64);

    Bytes notPng = {'G', 'I', 'F', '8'};
    EXPECT_FALSE(PngBands::open(notPng));
    EXPECT_EQ(notPng.size(), 4U) << "a file that cannot be read in bands stays with its owner";
}

/// A picture larger than a band goes to the GPU over several frames and shows as it would whole.
TEST(AssetManagerBands, ALargePictureArrivesOverFramesAndACutOneIsSkipped) {
    constexpr PixelSize WINDOW{64, 64};
    TestHost host{{.capabilities = {.screen = WINDOW}, .graphics = true}};
    Runtime runtime{host};
    Renderer renderer;
    const PixelSize tall{1024, 1200};  // Five megabytes of pixels: more than a band.
    const Bytes picture = pngOf(tall, PNG_FORMAT_RGBA);
    host.putAsset("assets/images/tall.png", picture);
    // The missing 4096 bytes are at the end, so the beginning of this file is as good as that of
    // the whole one.
    host.putAsset("assets/images/cut.png", Bytes(picture.begin(), picture.end() - 4096));
    std::vector<std::string> log;
    LogCapture capture{[&log](LogLevel, std::string_view line) { log.emplace_back(line); }};

    AssetManager assets(host, 1, false);
    assets.enqueue("assets/images/tall.png");
    assets.enqueue("assets/images/cut.png");
    std::vector<double> progress;
    assets.loadQueue([&progress](double fraction) { progress.push_back(fraction); });
    int frames = 0;
    // The limit keeps a load that does not end from hanging the test; the check for a progress of
    // 1 then fails instead.
    for (; assets.isLoading() && frames < 100; ++frames) runtime.step();
    EXPECT_GT(frames, 1);
    EXPECT_EQ(progress.back(), 1);
    EXPECT_THAT(log, ElementsAre(HasSubstr("cut.png is missing or damaged")));
    EXPECT_FALSE(assets.getTexture("cut"));

    const Texture texture = assets.getTexture("tall");
    ASSERT_TRUE(texture);
    DisplayStage stage{64, 64};
    auto& image = stage.add<Image>(texture);
    const auto expected = decodePicture(picture);
    // The three views take in the top, the middle and the bottom of the picture: 1136 + 64 is its
    // height of 1200, so a band put in the wrong place would show.
    for (const int top : {0, 600, 1136}) {
        SCOPED_TRACE(testing::Message() << "rows from " << top);
        // Column 1000 of the picture lands in column 0 of the window. The picture ends at column
        // 1023, so the window shows it in columns 0 to 23 and the points below go no further than
        // x = 23.
        image.setPosition(-1000, -top);
        DrawList list;
        stage.setWindowSize(WINDOW);
        stage.collect(list);
        renderer.draw(list, WINDOW, 0x000000);
        const Bitmap shown = renderer.readPixels(WINDOW);
        // Over black, a premultiplied pixel shows as it is stored.
        for (const auto& [x, y] : {std::pair{0, 0}, std::pair{17, 40}, std::pair{23, 63}}) {
            // The top byte is masked off on both sides, so just the colours are compared.
            const std::uint32_t stored = expected->pixelAt(1000 + x, top + y) & 0xFFFFFF;
            EXPECT_EQ(shown.pixelAt(x, y) & 0xFFFFFF, stored) << x << "," << y;
        }
    }
}

/// The loader works out a large picture's pieces, and those of its atlas's regions, as the same pieces that its whole
/// coverage gives; and it lets go of the coverage when its load ends.
TEST(AssetManagerBands, AnAtlasIsCutIntoThePiecesOfItsCoverage) {
    TestHost host{{.graphics = true}};
    Runtime runtime{host};
    // A trunk and a ground, solid, with a soft blob between them on an empty field.
    const auto scenery = [](int x, int y) -> std::uint8_t {
        // The small picture is 512 rows high, so its ground, which starts at row 800, does not
        // occur and only the trunk and the blob are drawn.
        if (y >= 800 || (x >= 200 && x < 400 && y >= 100)) return 255;
        if (x >= 600 && x < 900 && y >= 300 && y < 500) return 120;
        return 0;
    };
    constexpr std::string_view REGIONS = R"(
        <SubTexture name="trunk" x="150" y="50" width="300" height="974"/>
        <SubTexture name="blob" x="550" y="250" width="420" height="300"/>
        <SubTexture name="ground" x="0" y="780" width="1024" height="244" opaque="true"/>
        <SubTexture name="edge" x="0" y="0" width="1024" height="1024"/></TextureAtlas>)";
    struct Case {
        const char* name;
        PixelSize size;  // Four megabytes come in two bands, by when the descriptor has come; a small one in one.
    };
    for (const Case c : {Case{"large", {1024, 1024}}, Case{"small", {1024, 512}}}) {
        SCOPED_TRACE(c.name);
        const Bytes picture = pngWithAlpha(c.size, scenery);
        host.putAsset(fmt::format("assets/images/{}.png", c.name), picture);
        host.putAsset(fmt::format("assets/images/{}.xml", c.name),
                      fmt::format(R"(<TextureAtlas imagePath="{}.png">{})", c.name, REGIONS));
        // A new manager for each size keeps the atlas and coverage of one case out of the other.
        AssetManager assets(host, 1, false);
        assets.enqueue(fmt::format("assets/images/{}.png", c.name));
        assets.enqueue(fmt::format("assets/images/{}.xml", c.name));
        assets.loadQueue([](double) {});
        for (int frames = 0; assets.isLoading() && frames < 10; ++frames) runtime.step();
        ASSERT_FALSE(assets.isLoading());

        // The reference takes all rows in one call, whereas the loader gets those of the large
        // picture in two bands; both have to end in the same pieces.
        Coverage coverage(c.size);
        coverage.addRows(*decodePicture(picture));
        const TextureAtlas* atlas = assets.getTextureAtlas(c.name);
        ASSERT_TRUE(atlas);
        const Rect whole{0, 0, static_cast<double>(c.size.width), static_cast<double>(c.size.height)};
        EXPECT_EQ(atlas->picture().placement()->pieces, coverage.piecesOf(whole));
        for (const char* name : {"trunk", "blob", "edge"}) {
            const Texture region = atlas->texture(name);
            // The source rectangle is in fractions of the picture, while piecesOf() wants pixels,
            // so each side is multiplied back: the trunk's x of 150 / 1024 becomes 150 again.
            const Rect area = region.placement()->source;
            const std::vector<TexturePiece> expected =
                coverage.piecesOf({area.x * c.size.width, area.y * c.size.height, area.width * c.size.width,
                                   area.height * c.size.height});
            // Without this, two empty lists would count as a match.
            EXPECT_FALSE(expected.empty()) << name;
            EXPECT_EQ(region.placement()->pieces, expected) << name;
        }
        EXPECT_TRUE(atlas->texture("ground").placement()->pieces.empty()) << "an opaque region is drawn whole";
        // This is the trunk's area once more. The trunk itself got pieces during the load, so
        // their absence here comes from the time of the request and not from the area.
        EXPECT_TRUE(atlas->picture().region({.area = {150, 50, 300, 974}}).placement()->pieces.empty())
            << "the coverage is let go when the load ends";
    }
}

}  // namespace
}  // namespace zumlet
