#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/display/BitmapFont.h"
#include "engine/display/TextFormat.h"

namespace zumlet {

/// Breaks a UTF-8 text into lines and places its glyphs in a box. Arranging again reuses its memory.
class TextLayout {
public:
    struct PlacedGlyph {
        const Texture* texture;  ///< The font's.
        Rect area;
    };

    void arrange(std::string_view text, const BitmapFont& font, const TextFormat& format, Rect box);

    const std::vector<PlacedGlyph>& glyphs() const { return _glyphs; }
    const Rect& box() const { return _box; }
    const Rect& textBounds() const { return _textBounds; }
    int lineCount() const { return static_cast<int>(_lines.size()); }
    double fontSize() const { return _fontSize; }

private:
    struct Line {
        std::size_t begin;
        std::size_t end;
        double width;
    };

    /// Returns false if a word had to be split.
    bool breakLines(const BitmapFont& font, double maxWidth);
    void shrinkToFit(const BitmapFont& font);
    void placeGlyphs(const BitmapFont& font, const TextFormat& format);

    std::u32string _characters;
    std::vector<Line> _lines;
    std::vector<PlacedGlyph> _glyphs;
    Rect _box;
    Rect _textBounds;
    double _fontSize = 0;
};

}  // namespace zumlet
