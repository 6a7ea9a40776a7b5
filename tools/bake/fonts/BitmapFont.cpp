/*
 * Bakes a typeface into one picture of letters and an XML descriptor that tells where each lies
 * and how to set it. The job reads the recipe when it runs and hands its root element to the
 * baker. The baker's constructor draws and measures every character that the typeface has; write()
 * then packs the drawings and describes them. Glyphs, pictures and the sheet's areas are matched
 * by index alone, so their order must stay the same throughout.
 */
#include "bake/fonts/BitmapFont.h"

#include <array>
#include <span>

#include "bake/jobs/Files.h"
#include "bake/jobs/Text.h"
#include "bake/jobs/Xml.h"
#include "bake/pictures/ImageFiles.h"
#include "bake/pictures/Packer.h"
#include "bake/pictures/Rasterizer.h"

#define STB_TRUETYPE_IMPLEMENTATION
#include <stb/stb_truetype.h>

namespace zumlet::bake {
namespace {

/// ASCII, Latin-1, dashes, curly quotes, the bullet and the ellipsis.
constexpr std::array<std::pair<int, int>, 7> CHARACTER_RANGES = {{{0x20, 0x7e},
                                                                  {0xa0, 0xff},
                                                                  {0x2013, 0x2014},
                                                                  {0x2018, 0x2019},
                                                                  {0x201c, 0x201d},
                                                                  {0x2022, 0x2022},
                                                                  {0x2026, 0x2026}}};

class FontBaker {
public:
    explicit FontBaker(pugi::xml_node recipe)
        : _recipe(recipe),
          _bytes(readFile(typefaceFile(recipe.attribute("family").value(), recipe.attribute("style").value()))),
          _size(number("size")) {
        if (!stbtt_InitFont(&_face, reinterpret_cast<const unsigned char*>(_bytes.data()), 0))
            fail("unreadable typeface");
        // The size is that of the em square, not of the tallest letter: at size 32, a typeface of
        // 2048 units to the em gets a scale of 0.015625.
        _scale = stbtt_ScaleForMappingEmToPixels(&_face, static_cast<float>(_size));
        for (const auto& [first, last] : CHARACTER_RANGES) {
            for (int character = first; character <= last; ++character) addGlyph(character);
        }
    }

    void write(const fs::path& picture, const fs::path& descriptor) const {
        const auto sheet = pack(_pictures);
        if (!sheet) fail("the letters do not fit into one picture");
        writePng(picture, sheet->bitmap);

        pugi::xml_document document;
        auto font = document.append_child("font");
        // The face is text and append() takes only whole numbers, so it is set separately.
        setAttribute(append(font, "info", {{"size", rounded(_size)}}), "face", _recipe.attribute("face").value());
        append(font, "common", {{"lineHeight", rounded(number("lineHeight"))}, {"base", rounded(number("base"))}});
        describeCharacters(font.append_child("chars"), *sheet);
        describeKerning(font.append_child("kernings"));
        writeXml(descriptor, document);
    }

private:
    // The character is the code point that the descriptor names; the index is the glyph's number
    // within the typeface, used for outlines, advances and kerning. The rest is in pixels.
    struct Glyph {
        int character, index, left, top, advance;
    };

    static pugi::xml_node append(pugi::xml_node parent, const char* name,
                                 std::initializer_list<std::pair<const char*, int>> attributes) {
        auto element = parent.append_child(name);
        for (const auto& [key, value] : attributes) element.append_attribute(key) = value;
        return element;
    }

    // The fallback replaces only an attribute that is absent; one that is present goes to toNumber
    // as it stands.
    double number(const char* name, const char* fallback = "") const {
        return within(name, [&] { return toNumber(_recipe.attribute(name).as_string(fallback)); });
    }

    // Turns a glyph's outline into SVG path data, in pixels around the glyph's origin. Typefaces
    // count y upwards and SVG downwards, hence the minus: at a scale of 0.015625, the point (1024,
    // 512) becomes "16.000 -8.000 ". A glyph without an outline, such as a space, gives an empty
    // path.
    std::string outlineOf(int glyph) const {
        stbtt_vertex* vertices = nullptr;
        const int count = stbtt_GetGlyphShape(&_face, glyph, &vertices);
        const auto point = [&](int x, int y) { return fmt::format("{:.3f} {:.3f} ", x * _scale, -y * _scale); };
        std::string path;
        for (const auto& vertex : std::span(vertices, count)) {
            // Only the command and its control points are added here; the end point, which SVG
            // wants last, follows for every kind.
            switch (vertex.type) {
                case STBTT_vmove: path += "M"; break;
                case STBTT_vline: path += "L"; break;
                case STBTT_vcurve: path += "Q" + point(vertex.cx, vertex.cy); break;
                default: path += "C" + point(vertex.cx, vertex.cy) + point(vertex.cx1, vertex.cy1);
            }
            path += point(vertex.x, vertex.y);
        }
        stbtt_FreeShape(&_face, vertices);
        return path;
    }

    void addGlyph(int character) {
        const int index = stbtt_FindGlyphIndex(&_face, character);
        // Index 0 means that the typeface lacks the character, which then gets neither a picture
        // nor an entry.
        if (index == 0) return;
        // The letter is drawn with its origin in the middle of a square that any letter fits, then trimmed.
        const int reach = rounded(_size * 1.5);
        // The stroke is twice the outline because half of it falls inside the letter, where the
        // fill is painted over it: an outline of 2 needs a stroke of 4 to show 2 pixels around the
        // letter.
        const Bitmap drawn = rasterize(
            fmt::format(
                R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="-{0} -{0} {1} {1}"><path d="{2}" fill="#fff" )"
                R"(stroke="{3}" stroke-width="{4}" stroke-linejoin="round" stroke-linecap="round" )"
                R"(paint-order="stroke"/></svg>)",
                reach, 2 * reach, outlineOf(index), _recipe.attribute("outlineColour").as_string("#fff"),
                2 * number("outline", "0")),
            2 * reach, 2 * reach, 2 * reach, 2 * reach);
        const Area area = drawn.visibleArea();
        // A visible area one pixel wide is taken for a blank. It keeps its picture and its
        // advance, so that the lists stay in step, but its offsets are 0.
        const bool isBlank = area.width == 1;
        int advance = 0;
        stbtt_GetGlyphHMetrics(&_face, index, &advance, nullptr);
        _pictures.push_back(drawn.cut(area));
        // Taking off reach turns a place in the square into one relative to the origin, and adding
        // base counts it from the top of the line. With a size of 32, reach is 48; an area at (50,
        // 25) and a base of 30 give a left of 2 and a top of 7.
        _glyphs.push_back({character, index, isBlank ? 0 : area.x - reach,
                           isBlank ? 0 : area.y - reach + rounded(number("base")),
                           rounded(advance * _scale + number("tracking", "0"))});
    }

    void describeCharacters(pugi::xml_node list, const Sheet& sheet) const {
        for (std::size_t index = 0; index < _glyphs.size(); ++index) {
            const Glyph& glyph = _glyphs[index];
            const Area& area = sheet.areas[index];
            append(list, "char",
                   {{"id", glyph.character},
                    {"x", area.x},
                    {"y", area.y},
                    {"width", area.width},
                    {"height", area.height},
                    {"xoffset", glyph.left},
                    {"yoffset", glyph.top},
                    {"xadvance", glyph.advance}});
        }
    }

    void describeKerning(pugi::xml_node list) const {
        // Every ordered pair is tried, since kerning depends on which letter comes first. Amounts
        // that round to 0 are left out.
        for (const Glyph& first : _glyphs) {
            for (const Glyph& second : _glyphs) {
                const int amount = rounded(stbtt_GetGlyphKernAdvance(&_face, first.index, second.index) * _scale);
                if (amount == 0) continue;
                append(list, "kerning", {{"first", first.character}, {"second", second.character}, {"amount", amount}});
            }
        }
    }

    // Only a handle: the document that it belongs to must outlive the baker.
    pugi::xml_node _recipe;
    // _face reads from these bytes for as long as it is used, so they must stay unchanged and in
    // place.
    std::string _bytes;
    double _size;
    double _scale = 0;
    stbtt_fontinfo _face{};
    std::vector<Glyph> _glyphs;
    std::vector<Bitmap> _pictures;
};

}  // namespace

Job fontJob(const fs::path& recipe) {
    const std::string base = "builtin/font_" + recipe.stem().string();
    // The work captures copies of the recipe's path and the base name, so it can run after this
    // function has returned. The outputs listed here must match the files that it writes in the
    // folder.
    return {recipe, "font 1", {recipe}, {base + ".png", base + ".xml"}, [=](const fs::path& folder) {
                const auto document = readXml(recipe);
                FontBaker(document.document_element()).write(folder / (base + ".png"), folder / (base + ".xml"));
            }};
}

}  // namespace zumlet::bake
