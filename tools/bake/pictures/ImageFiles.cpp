/*
 * Writes bitmaps as PNG, JPEG or deflated ASTC files. The PNG writers first convert to straight
 * alpha, while the JPEG and texture writers use the premultiplied pixels as they are. Palette and
 * texture files are made by external programs, which read a quickly written temporary PNG beside
 * the result.
 */
#include "bake/pictures/ImageFiles.h"

#include <algorithm>
#include <bit>
#include <cstdio>
#include <cstdlib>
#include <memory>

#include <jpeglib.h>
#include <png.h>
#include <zlib.h>

#include "bake/jobs/Files.h"
#include "bake/jobs/Process.h"

namespace zumlet::bake {
namespace {

constexpr int JPEG_QUALITY = 93;
constexpr std::size_t ASTC_HEADER_BYTES = 16;

enum class Effort { Quick, Thorough };

// Takes the pixels as given, without converting alpha, and needs exactly width * height of them: a
// row stride of 0 means tightly packed rows.
void writePixels(const fs::path& file, int width, int height, const std::vector<Pixel>& pixels,
                 Effort effort = Effort::Quick) {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    image.width = width;
    image.height = height;
    image.format = PNG_FORMAT_RGBA;
    if (effort == Effort::Quick) image.flags = PNG_IMAGE_FLAG_FAST;
    if (!png_image_write_to_file(&image, file.c_str(), 0, pixels.data(), 0, nullptr)) {
        fail("cannot write {}: {}", file.string(), image.message);
    }
}

/// Drops the bits of colour that move the blended pixel by one level in 255 at most. They are a third of a file.
Pixel coarsened(Pixel pixel) {
    // Also keeps alpha 0 out of the division below.
    if (pixel.a == 0) return {};
    // Half a step is at most 255 / a, which blending scales by a / 255 to one level. Alpha 100
    // gives 510 / 100 = 5 and so step 4, turning 103 into 104; an opaque pixel has step 2.
    const auto step = static_cast<int>(std::bit_floor(2U * 255 / pixel.a));
    const auto round = [step](int value) { return std::uint8_t(std::min(255, (value + step / 2) / step * step)); };
    return {round(pixel.r), round(pixel.g), round(pixel.b), pixel.a};
}

std::string deflated(std::string_view bytes) {
    // An upper bound to allocate by; compress then sets the size really used.
    uLongf size = compressBound(bytes.size());
    std::string packed(size, 0);
    if (compress(reinterpret_cast<Bytef*>(packed.data()), &size, reinterpret_cast<const Bytef*>(bytes.data()),
                 bytes.size()) != Z_OK) {
        fail("cannot deflate {} bytes", bytes.size());
    }
    return packed.substr(0, size);
}

}  // namespace

void writePng(const fs::path& file, const Bitmap& bitmap) {
    writePixels(file, bitmap.width, bitmap.height, bitmap.straightPixels());
}

void writeCompactPng(const fs::path& file, const Bitmap& bitmap) {
    std::vector<Pixel> pixels = bitmap.straightPixels();
    std::ranges::transform(pixels, pixels.begin(), coarsened);
    writePixels(file, bitmap.width, bitmap.height, pixels, Effort::Thorough);
}

void writePalettePng(const fs::path& file, const Bitmap& bitmap) {
    const std::string input = file.string() + ".full.png";
    writePng(input, bitmap);
    // Without dithering, and replacing an existing file.
    runProgram({"pngquant", "--nofs", "--speed", "6", "--force", "--output", file, input});
    fs::remove(input);
}

void writeJpeg(const fs::path& file, const Bitmap& bitmap) {
    jpeg_compress_struct encoder{};
    jpeg_error_mgr errors{};
    encoder.err = jpeg_std_error(&errors);
    jpeg_create_compress(&encoder);
    unsigned char* bytes = nullptr;
    unsigned long size = 0;
    jpeg_mem_dest(&encoder, &bytes, &size);

    encoder.image_width = bitmap.width;
    encoder.image_height = bitmap.height;
    encoder.input_components = sizeof(Pixel);
    // The fourth byte is skipped, so premultiplied colours come out as if laid over black.
    encoder.in_color_space = JCS_EXT_RGBX;
    // Needs the colour space set above, and resets the sampling factors, so those are changed
    // afterwards.
    jpeg_set_defaults(&encoder);
    jpeg_set_quality(&encoder, JPEG_QUALITY, TRUE);
    // Colour at full resolution, or outlines and lettering smear.
    encoder.comp_info[0].h_samp_factor = encoder.comp_info[0].v_samp_factor = 1;

    jpeg_start_compress(&encoder, TRUE);
    for (int y = 0; y < bitmap.height; ++y) {
        auto row = reinterpret_cast<JSAMPROW>(const_cast<Pixel*>(&bitmap.at(0, y)));
        jpeg_write_scanlines(&encoder, &row, 1);
    }
    jpeg_finish_compress(&encoder);
    jpeg_destroy_compress(&encoder);
    // The library allocates the buffer with malloc and leaves it to the caller; pointer and size
    // are final only after jpeg_finish_compress. The owner frees it even if writing throws.
    const std::unique_ptr<unsigned char, decltype(&std::free)> owner(bytes, std::free);
    writeFile(file, {reinterpret_cast<const char*>(bytes), size});
}

void writeCompressedTexture(const fs::path& file, const Bitmap& bitmap) {
    // The encoder goes by the extensions.
    const std::string input = file.string() + ".png";
    const std::string output = file.string() + ".astc";
    // These are the premultiplied pixels, not straightPixels().
    writePixels(input, bitmap.width, bitmap.height, bitmap.pixels);
    runProgram({"astcenc", "-cl", input, output, "4x4", "-fastest", "-silent"});
    const std::string plain = readFile(output);
    // The header stays uncompressed, so a reader can learn the texture's dimensions before
    // inflating the blocks.
    writeFile(file, plain.substr(0, ASTC_HEADER_BYTES) + deflated(std::string_view(plain).substr(ASTC_HEADER_BYTES)));
}

}  // namespace zumlet::bake
