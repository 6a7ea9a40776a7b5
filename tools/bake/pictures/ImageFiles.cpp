#include "bake/pictures/ImageFiles.h"

#include <cstdio>
#include <cstdlib>
#include <memory>

#include <jpeglib.h>
#include <png.h>

#include "bake/jobs/Files.h"
#include "bake/jobs/Process.h"

namespace zumlet::bake {
namespace {

constexpr int JPEG_QUALITY = 93;

void writePixels(const fs::path& file, int width, int height, const std::vector<Pixel>& pixels) {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    image.width = width;
    image.height = height;
    image.format = PNG_FORMAT_RGBA;
    // Rows without filters make a larger file that decodes faster.
    image.flags = PNG_IMAGE_FLAG_FAST;
    if (!png_image_write_to_file(&image, file.c_str(), 0, pixels.data(), 0, nullptr)) {
        fail("cannot write {}: {}", file.string(), image.message);
    }
}

}  // namespace

void writePng(const fs::path& file, const Bitmap& bitmap) {
    writePixels(file, bitmap.width, bitmap.height, bitmap.straightPixels());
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
    encoder.in_color_space = JCS_EXT_RGBX;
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
    const std::unique_ptr<unsigned char, decltype(&std::free)> owner(bytes, std::free);
    writeFile(file, {reinterpret_cast<const char*>(bytes), size});
}

void writeCompressedTexture(const fs::path& file, const Bitmap& bitmap) {
    // The encoder goes by the extensions.
    const std::string input = file.string() + ".png";
    const std::string output = file.string() + ".astc";
    writePixels(input, bitmap.width, bitmap.height, bitmap.pixels);
    runProgram({"astcenc", "-cl", input, output, "4x4", "-fastest", "-silent"});
    fs::rename(output, file);
}

}  // namespace zumlet::bake
