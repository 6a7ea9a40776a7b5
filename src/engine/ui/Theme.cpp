/*
 * Looks up pieces of the skin by name and sets how they stretch. A look becomes a suffix on the
 * name, and the beginning of the name picks the margins.
 */
#include "engine/ui/Theme.h"

#include "engine/display/BitmapFont.h"

namespace zumlet::ui {
namespace {

/// The margins of the skin's pieces that do not stretch, by how their names begin.
struct Insets {
    std::string_view family;
    double sides, top, bottom;
};

constexpr Insets INSETS[] = {
    {"header", 0, 8, 16},   {"button", 26, 22, 24},  {"row", 28, 24, 24}, {"slider", 14, 13, 13},
    {"toggle", 26, 25, 25}, {"stepper", 16, 16, 16}, {"scroll", 6, 8, 8},
};

std::string withLook(std::string_view name, Look look) {
    // In the order of Look, whose value is the index here.
    constexpr const char* SUFFIXES[] = {"_normal", "_focused", "_pressed"};
    return std::string(name) + SUFFIXES[static_cast<int>(look)];
}

}  // namespace

void Theme::setBitmapFont(const BitmapFont& font) {
    _font = font.name();
}

TextFormat Theme::textFormat(HAlign align) const {
    return {_font, static_cast<double>(_fontSize), textColor, align, VAlign::Centre, TextFit::Shrink};
}

Texture Theme::texture(std::string_view name, Look look) const {
    return texture(withLook(name, look));
}

void Theme::dress(NineSlice& surface, std::string_view name) const {
    surface.texture = texture(name);
    for (const auto& [family, sides, top, bottom] : INSETS) {
        // The search runs on after a match, so no family may be the beginning of another. A name
        // of no family leaves the centre as it was.
        if (!name.starts_with(family)) continue;
        // A button texture of 100 by 80 gets a centre at 26, 22 that is 48 wide and 34 high.
        surface.centre = {sides, top, surface.texture.width() - 2 * sides, surface.texture.height() - top - bottom};
    }
}

void Theme::dress(NineSlice& surface, std::string_view name, Look look) const {
    dress(surface, withLook(name, look));
}

}  // namespace zumlet::ui
