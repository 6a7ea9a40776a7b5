#include "engine/assets/PictureFile.h"

#include <SDL_image.h>
#include <png.h>
#include <zlib.h>

#include <algorithm>
#include <array>
#include <csetjmp>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <mutex>

#include "engine/runtime/Geometry.h"

namespace zumlet {
namespace {

using File = std::span<const std::uint8_t>;
using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

constexpr int LARGEST_SIDE = 4096;
constexpr int BYTES_PER_PIXEL = 4;
constexpr int SMALLEST_ASTC_BLOCK = 4;

constexpr std::array<std::uint8_t, 4> PNG_MARK{0x89, 'P', 'N', 'G'};
constexpr std::array<std::uint8_t, 2> JPEG_MARK{0xFF, 0xD8};
constexpr std::array<std::uint8_t, 2> JPEG_END_MARK{0xFF, 0xD9};
constexpr std::array<std::uint8_t, 4> ASTC_MARK{0x13, 0xAB, 0xA1, 0x5C};
constexpr std::size_t PNG_HEADER_BYTES = 24;
constexpr std::size_t ASTC_HEADER_BYTES = 16;
/// Where the headers keep the size. A PNG's sides take four bytes each, of which the first two must be 0.
constexpr std::size_t PNG_WIDTH_AT = 16, PNG_HEIGHT_AT = 20;
constexpr std::size_t ASTC_WIDTH_AT = 7, ASTC_HEIGHT_AT = 10;

bool startsWith(File file, File mark) {
    return file.size() >= mark.size() && std::ranges::equal(file.first(mark.size()), mark);
}

int bigEndian(File file, std::size_t at) {
    return file[at] << 8 | file[at + 1];
}

int littleEndian(File file, std::size_t at) {
    return file[at] | file[at + 1] << 8 | file[at + 2] << 16;
}

PixelSize pngSize(File file) {
    if (file.size() < PNG_HEADER_BYTES || bigEndian(file, PNG_WIDTH_AT) != 0 || bigEndian(file, PNG_HEIGHT_AT) != 0)
        return {};
    return {bigEndian(file, PNG_WIDTH_AT + 2), bigEndian(file, PNG_HEIGHT_AT + 2)};
}

PixelSize jpegSize(File file) {
    constexpr std::uint8_t BASELINE_FRAME = 0xC0;
    constexpr std::uint8_t PROGRESSIVE_FRAME = 0xC2;
    constexpr std::size_t FRAME_HEADER_BYTES = 9;
    for (std::size_t at = JPEG_MARK.size(); at + FRAME_HEADER_BYTES <= file.size(); at += 2 + bigEndian(file, at + 2)) {
        const std::uint8_t segment = file[at + 1];
        if (segment >= BASELINE_FRAME && segment <= PROGRESSIVE_FRAME) {
            return {bigEndian(file, at + 7), bigEndian(file, at + 5)};
        }
    }
    return {};
}

PixelSize astcSize(File file) {
    if (file.size() < ASTC_HEADER_BYTES) return {};
    return {littleEndian(file, ASTC_WIDTH_AT), littleEndian(file, ASTC_HEIGHT_AT)};
}

/// The blocks follow the usual header as one zlib stream: most of an atlas is empty, and all empty blocks are alike.
bool readAstcBlocks(File file, Bitmap& bitmap) {
    bitmap.format = PixelFormat::Astc;
    bitmap.blockWidth = file[4];
    bitmap.blockHeight = file[5];
    if (std::min(bitmap.blockWidth, bitmap.blockHeight) < SMALLEST_ASTC_BLOCK) return false;
    bitmap.pixels.resize(bitmap.byteCount());
    const File stream = file.subspan(ASTC_HEADER_BYTES);
    uLongf size = bitmap.pixels.size();
    return uncompress(bitmap.pixels.data(), &size, stream.data(), stream.size()) == Z_OK &&
           size == bitmap.pixels.size();
}

/// Straight into the bitmap: a second copy of an atlas would be the game's peak of memory.
bool readPng(File file, Bitmap& bitmap) {
    png_image image{.version = PNG_IMAGE_VERSION};
    const std::unique_ptr<png_image, decltype(&png_image_free)> owner(&image, png_image_free);
    if (!png_image_begin_read_from_memory(&image, file.data(), file.size())) return false;
    image.format = bitmap.format == PixelFormat::Bgra ? PNG_FORMAT_BGRA : PNG_FORMAT_RGBA;
    bitmap.pixels.resize(bitmap.byteCount());
    if (bitmap.pixels.size() != PNG_IMAGE_SIZE(image)) return false;
    if (!png_image_finish_read(&image, nullptr, bitmap.pixels.data(), 0, nullptr)) return false;
    bitmap.premultiply();
    return true;
}

bool readJpeg(File file, Bitmap& bitmap) {
    // The decoder would fill the rest of a cut file with grey and call it a success.
    if (!startsWith(file.last(JPEG_END_MARK.size()), JPEG_END_MARK)) return false;

    static std::once_flag decoder;
    std::call_once(decoder, [] { IMG_Init(IMG_INIT_JPG); });
    const Surface surface(IMG_Load_RW(SDL_RWFromConstMem(file.data(), static_cast<int>(file.size())), 1),
                          SDL_FreeSurface);
    if (!surface || surface->w != bitmap.width || surface->h != bitmap.height) return false;
    bitmap.pixels.resize(bitmap.byteCount());
    return SDL_ConvertPixels(bitmap.width, bitmap.height, surface->format->format, surface->pixels, surface->pitch,
                             bitmap.format == PixelFormat::Bgra ? SDL_PIXELFORMAT_BGRA32 : SDL_PIXELFORMAT_RGBA32,
                             bitmap.pixels.data(), bitmap.width * BYTES_PER_PIXEL) == 0;
}

/// The gamma that a PNG file declares for sRGB, in its units. Any other would make `decodePicture` convert colours.
constexpr png_fixed_point SRGB_GAMMA = 45455;
constexpr png_fixed_point GAMMA_TOLERANCE = 1000;

[[noreturn]] void giveUp(png_structp png, png_const_charp) {
    png_longjmp(png, 1);
}

void ignoreWarning(png_structp, png_const_charp) {}

/// Runs some steps of libpng, and tells whether it got through them: on a damaged file it jumps back here. Nothing
/// with a destructor may be made inside `steps`, since the jump would skip it.
template <typename Steps>
bool survives(png_structp png, const Steps& steps) {
    if (setjmp(png_jmpbuf(png))) return false;  // NOLINT(cert-err52-cpp): libpng reports errors only so.
    steps();
    return true;
}

/// Whether the low-level reader gives the colours that `decodePicture` gives: it converts none.
bool hasPlainColours(png_structp png, png_infop info) {
    png_fixed_point gamma = 0;
    if (png_get_bit_depth(png, info) > 8 || png_get_valid(png, info, PNG_INFO_iCCP)) return false;
    if (png_get_valid(png, info, PNG_INFO_sRGB) || !png_get_gAMA_fixed(png, info, &gamma)) return true;
    return std::abs(gamma - SRGB_GAMMA) < GAMMA_TOLERANCE;
}

}  // namespace

struct PngBands::Reader {
    std::vector<std::uint8_t> file;
    std::size_t at = 0;
    png_structp png = nullptr;
    png_infop info = nullptr;
    bool failed = false;

    ~Reader() { png_destroy_read_struct(&png, &info, nullptr); }

    static void read(png_structp png, png_bytep into, png_size_t count) {
        auto& reader = *static_cast<Reader*>(png_get_io_ptr(png));
        if (count > reader.file.size() - reader.at) png_error(png, "cut short");
        std::memcpy(into, reader.file.data() + reader.at, count);
        reader.at += count;
    }
};

std::unique_ptr<PngBands> PngBands::open(std::vector<std::uint8_t>& file, PixelFormat order) {
    if (!startsWith(file, PNG_MARK)) return nullptr;
    auto reader = std::make_unique<Reader>();
    reader->png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, giveUp, ignoreWarning);
    if (!reader->png) return nullptr;
    reader->info = png_create_info_struct(reader->png);
    if (!reader->info) return nullptr;
    reader->file = std::move(file);
    png_set_read_fn(reader->png, reader.get(), Reader::read);
    // Every chunk's checksum is still checked, and it covers the compressed rows: checking them again once inflated
    // would cost a twentieth of the reading.
    png_set_option(reader->png, PNG_IGNORE_ADLER32, PNG_OPTION_ON);

    png_structp png = reader->png;
    png_infop info = reader->info;
    bool plain = false;
    const bool blueFirst = order == PixelFormat::Bgra;
    const bool readable = survives(png, [png, info, &plain, blueFirst] {
        png_read_info(png, info);
        plain = hasPlainColours(png, info) && png_get_interlace_type(png, info) == PNG_INTERLACE_NONE;
        png_set_expand(png);
        png_set_gray_to_rgb(png);
        png_set_add_alpha(png, 0xFF, PNG_FILLER_AFTER);
        if (blueFirst) png_set_bgr(png);
        png_read_update_info(png, info);
    });
    const PixelSize size{static_cast<int>(png_get_image_width(png, info)),
                         static_cast<int>(png_get_image_height(png, info))};
    const bool fits = std::min(size.width, size.height) >= 1 && std::max(size.width, size.height) <= LARGEST_SIDE &&
                      png_get_rowbytes(png, info) == static_cast<std::size_t>(size.width) * BYTES_PER_PIXEL;
    if (!readable || !plain || !fits) {
        file = std::move(reader->file);
        return nullptr;
    }
    return std::unique_ptr<PngBands>(new PngBands(std::move(reader), size, blueFirst ? order : PixelFormat::Rgba));
}

PngBands::PngBands(std::unique_ptr<Reader> reader, PixelSize size, PixelFormat order)
    : _reader(std::move(reader)), _size(size), _order(order) {}

PngBands::~PngBands() = default;

std::optional<Bitmap> PngBands::next(int rows, std::vector<std::uint8_t> storage) {
    if (_reader->failed || !hasMore()) return std::nullopt;
    Bitmap band{.width = _size.width,
                .height = std::clamp(rows, 1, _size.height - _rowsRead),
                .pixels = std::move(storage),
                .format = _order};
    band.pixels.resize(band.byteCount());
    png_structp png = _reader->png;
    std::uint8_t* const pixels = band.pixels.data();
    const std::size_t stride = std::size_t{BYTES_PER_PIXEL} * band.width;
    const int count = band.height;
    const bool lastBand = _rowsRead + count == _size.height;
    png_infop info = _reader->info;
    _reader->failed = !survives(png, [png, info, pixels, stride, count, lastBand] {
        for (int row = 0; row < count; ++row) png_read_row(png, pixels + row * stride, nullptr);
        // The checksum of the last block of rows, as the whole reader also checks it.
        if (lastBand) png_read_end(png, info);
    });
    if (_reader->failed) return std::nullopt;
    _rowsRead += count;
    band.premultiply();
    return band;
}

std::optional<Bitmap> measurePicture(File file) {
    PixelSize size;
    if (startsWith(file, PNG_MARK)) size = pngSize(file);
    if (startsWith(file, JPEG_MARK)) size = jpegSize(file);
    if (startsWith(file, ASTC_MARK)) size = astcSize(file);
    if (std::min(size.width, size.height) < 1 || std::max(size.width, size.height) > LARGEST_SIDE) return std::nullopt;
    return Bitmap{.width = size.width, .height = size.height, .opaque = startsWith(file, JPEG_MARK)};
}

std::optional<Bitmap> decodePicture(File file, PixelFormat order) {
    std::optional<Bitmap> bitmap = measurePicture(file);
    if (!bitmap) return std::nullopt;
    if (order == PixelFormat::Bgra) bitmap->format = order;
    const auto read = startsWith(file, PNG_MARK) ? readPng : startsWith(file, JPEG_MARK) ? readJpeg : readAstcBlocks;
    if (!read(file, *bitmap)) return std::nullopt;
    return bitmap;
}

}  // namespace zumlet
