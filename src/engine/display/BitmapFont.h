#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/gfx/Texture.h"

namespace zumlet {

/// Glyphs cut from one picture. Its measures are in the picture's pixels; a text field scales them by its own size over
/// the font's.
class BitmapFont {
public:
    struct Glyph {
        Texture texture;
        Rect box;  ///< From the pen, at the top of the line.
        double advance = 0;
    };

    /// None if the text is not a font descriptor.
    static std::shared_ptr<const BitmapFont> parse(const Texture& picture, std::string_view xml);

    const std::string& name() const { return _name; }
    double size() const { return _size; }
    double lineHeight() const { return _lineHeight; }

    const Glyph* glyph(char32_t character) const;
    double kerning(char32_t first, char32_t second) const;

private:
    std::string _name;
    double _size = 0;
    double _lineHeight = 0;
    std::unordered_map<char32_t, Glyph> _glyphs;
    std::map<std::pair<char32_t, char32_t>, double> _kernings;
};

/// Makes a font known to text fields, in place of any of the same name, until the display stage is destroyed. `name`
/// is the font's own unless given.
void registerFont(std::shared_ptr<const BitmapFont> font, std::string_view name = {});

/// The font of that name; failing that, the first that was registered, if any.
std::shared_ptr<const BitmapFont> findFont(std::string_view name);

void forgetFonts();

}  // namespace zumlet
