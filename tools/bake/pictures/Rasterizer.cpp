/*
 * Draws SVG text into a Bitmap with librsvg and cairo, using a fixed set of fonts. typefaces()
 * does its work once per process: it finds the fonts through the system's fontconfig setup, then
 * makes a configuration with just those current. rasterize calls it before any drawing, and
 * typefaceFile searches the same list.
 */
#include "bake/pictures/Rasterizer.h"

#include <fontconfig/fontconfig.h>
#include <librsvg/rsvg.h>

#include <algorithm>
#include <array>
#include <memory>

namespace zumlet::bake {
namespace {

constexpr std::array FAMILIES = {"Comic Neue", "Leckerli One"};

struct Typeface {
    fs::path file;
    std::string family;
    std::string style;
};

// Copies the property's first value, because the pattern keeps ownership of the text. A property
// that is not there gives an empty string.
std::string textOf(const FcPattern* font, const char* property) {
    FcChar8* text = nullptr;
    return FcPatternGetString(font, property, 0, &text) == FcResultMatch ? reinterpret_cast<const char*>(text) : "";
}

std::vector<Typeface> findTypefaces() {
    const std::unique_ptr<FcConfig, decltype(&FcConfigDestroy)> system(FcInitLoadConfigAndFonts(), FcConfigDestroy);
    const FcFontSet* fonts = FcConfigGetFonts(system.get(), FcSetSystem);
    std::vector<Typeface> found;
    for (int index = 0; fonts && index < fonts->nfont; ++index) {
        const FcPattern* font = fonts->fonts[index];
        Typeface face{textOf(font, FC_FILE), textOf(font, FC_FAMILY), textOf(font, FC_STYLE)};
        if (std::ranges::count(FAMILIES, face.family) > 0) found.push_back(std::move(face));
    }
    // Both families must be present, or text would be drawn in some other font without a word.
    for (const char* family : FAMILIES) {
        if (std::ranges::count(found, family, &Typeface::family) == 0) fail("the font {} is not installed", family);
    }
    // Makes the order independent of how fontconfig lists the fonts, and with it the file that
    // typefaceFile finds first.
    std::ranges::sort(found, {}, &Typeface::file);
    return found;
}

/// The first call hides every other font, and the machine's rules about fonts, from this process.
const std::vector<Typeface>& typefaces() {
    static const std::vector<Typeface> faces = [] {
        auto found = findTypefaces();
        FcConfig* config = FcConfigCreate();
        for (const auto& face : found) {
            FcConfigAppFontAddFile(config, reinterpret_cast<const FcChar8*>(face.file.c_str()));
        }
        FcConfigSetCurrent(config);
        // The current configuration holds its own reference, so this gives up only the one from
        // FcConfigCreate.
        FcConfigDestroy(config);
        return found;
    }();
    return faces;
}

[[noreturn]] void failWith(GError* error) {
    // The message is copied before the error is cleared, because clearing frees it.
    const std::string reason = error ? error->message : "the picture cannot be drawn";
    g_clear_error(&error);
    fail("{}", reason);
}

}  // namespace

Bitmap rasterize(const std::string& svg, double width, double height, int columns, int rows) {
    typefaces();
    GError* error = nullptr;
    // The stream borrows the text without copying it, so `svg` has to stay alive until the
    // document is loaded.
    const std::unique_ptr<GInputStream, decltype(&g_object_unref)> stream(
        g_memory_input_stream_new_from_data(svg.data(), std::ssize(svg), nullptr), g_object_unref);
    const std::unique_ptr<RsvgHandle, decltype(&g_object_unref)> handle(
        rsvg_handle_new_from_stream_sync(stream.get(), nullptr, RSVG_HANDLE_FLAG_UNLIMITED, nullptr, &error),
        g_object_unref);
    if (!handle) failWith(error);

    // Zeros are fully transparent pixels. Cairo draws straight into this memory, so it is declared
    // before the surface and the context and is destroyed after them.
    std::vector<std::uint32_t> words(std::size_t(columns) * rows);
    const std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)> surface(
        cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(words.data()), CAIRO_FORMAT_ARGB32,
                                            columns, rows, columns * 4),
        cairo_surface_destroy);
    const std::unique_ptr<cairo_t, decltype(&cairo_destroy)> context(cairo_create(surface.get()), cairo_destroy);
    // The stretching happens here, separately for each axis: a width of 100 over 200 columns gives
    // a factor of 2. The viewport can then keep the document's own size.
    cairo_scale(context.get(), columns / width, rows / height);
    const RsvgRectangle viewport{0, 0, width, height};
    if (!rsvg_handle_render_document(handle.get(), context.get(), &viewport, &error)) failWith(error);
    cairo_surface_flush(surface.get());

    Bitmap bitmap(columns, rows);
    // Cairo packs each pixel into one 32-bit word with alpha in the top byte, so shifts work on
    // any byte order. The colours stay multiplied by alpha, as cairo stores them.
    std::ranges::transform(words, bitmap.pixels.begin(), [](std::uint32_t argb) {
        return Pixel{std::uint8_t(argb >> 16), std::uint8_t(argb >> 8), std::uint8_t(argb), std::uint8_t(argb >> 24)};
    });
    return bitmap;
}

fs::path typefaceFile(const std::string& family, const std::string& style) {
    for (const auto& face : typefaces()) {
        if (face.family == family && face.style == style) return face.file;
    }
    fail("there is no font {} {}", family, style);
}

}  // namespace zumlet::bake
