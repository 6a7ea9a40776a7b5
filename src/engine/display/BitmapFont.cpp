/*
 * Reads an XML font descriptor into tables of glyphs and kernings, and keeps the list of fonts
 * that can be found by name. `parse` only builds a font; `registerFont` must be given it before
 * `findFont` can return it. The list's order matters, since its front is the fallback for unknown
 * names.
 */
#include "engine/display/BitmapFont.h"

#include <algorithm>
#include <vector>

#include "engine/display/XmlNumber.h"

namespace zumlet {
namespace {

struct RegisteredFont {
    std::string name;
    std::shared_ptr<const BitmapFont> font;
};

std::vector<RegisteredFont> registeredFonts;

char32_t character(pugi::xml_node element, const char* attribute) {
    return element.attribute(attribute).as_uint();
}

BitmapFont::Glyph readGlyph(const Texture& picture, pugi::xml_node element) {
    const Rect area{xmlNumber(element, "x"), xmlNumber(element, "y"), xmlNumber(element, "width"),
                    xmlNumber(element, "height")};
    // A glyph without area, such as a space, gets an empty texture but keeps its advance, so the
    // pen still moves on.
    return {area.width > 0 && area.height > 0 ? picture.region({area}) : Texture(),
            {xmlNumber(element, "xoffset"), xmlNumber(element, "yoffset"), area.width, area.height},
            xmlNumber(element, "xadvance")};
}

}  // namespace

std::shared_ptr<const BitmapFont> BitmapFont::parse(const Texture& picture, std::string_view xml) {
    pugi::xml_document document;
    if (!document.load_buffer(xml.data(), xml.size())) return nullptr;
    // Looking inside a missing element gives pugixml's null node, so the lookups below need no
    // checks of their own.
    const pugi::xml_node root = document.child("font");

    auto font = std::make_shared<BitmapFont>();
    font->_name = root.child("info").attribute("face").as_string();
    font->_size = xmlNumber(root.child("info"), "size");
    font->_lineHeight = xmlNumber(root.child("common"), "lineHeight");
    // Text is scaled by its size over the font's, so a font size of 0 must not get through.
    if (font->_size < 1 || font->_lineHeight < 1) return nullptr;

    for (const pugi::xml_node element : root.child("chars").children("char")) {
        // If an id occurs twice, the later glyph replaces the earlier.
        font->_glyphs[character(element, "id")] = readGlyph(picture, element);
    }
    for (const pugi::xml_node element : root.child("kernings").children("kerning")) {
        // The order of the pair counts: an entry for A then V says nothing of V then A.
        font->_kernings[{character(element, "first"), character(element, "second")}] = xmlNumber(element, "amount");
    }
    return font;
}

const BitmapFont::Glyph* BitmapFont::glyph(char32_t character) const {
    const auto found = _glyphs.find(character);
    return found == _glyphs.end() ? nullptr : &found->second;
}

double BitmapFont::kerning(char32_t first, char32_t second) const {
    const auto found = _kernings.find({first, second});
    return found == _kernings.end() ? 0 : found->second;
}

void registerFont(std::shared_ptr<const BitmapFont> font, std::string_view name) {
    // Must come first, as the default name is read from the font.
    if (!font) return;
    if (name.empty()) name = font->name();
    const auto found = std::ranges::find(registeredFonts, name, &RegisteredFont::name);
    if (found == registeredFonts.end()) {
        registeredFonts.push_back({std::string(name), std::move(font)});
    } else {
        // Replaced in place, so a font at the front stays the fallback. Whoever still holds the
        // former font keeps it alive.
        found->font = std::move(font);
    }
}

std::shared_ptr<const BitmapFont> findFont(std::string_view name) {
    if (registeredFonts.empty()) return nullptr;
    const auto found = std::ranges::find(registeredFonts, name, &RegisteredFont::name);
    return found == registeredFonts.end() ? registeredFonts.front().font : found->font;
}

void forgetFonts() {
    registeredFonts.clear();
}

}  // namespace zumlet
