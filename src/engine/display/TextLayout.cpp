/*
 * Arranges text into positioned glyphs. `arrange` decodes the text, breaks it into lines, fits the
 * lines and the box to each other, and only then places glyphs, since alignment needs the final
 * sizes. Lines are measured in the font's own units and scaled to the shown size afterwards.
 * `_characters`, `_lines` and `_glyphs` are refilled on each run.
 */
#include "engine/display/TextLayout.h"

#include <algorithm>
#include <bit>
#include <limits>

namespace zumlet {
namespace {

constexpr double SMALLEST_SIZE = 4;
constexpr double SHRINK_STEP = 0.96;
constexpr double SLACK = 1e-6;

/// Bytes that are no part of a whole character are skipped.
void decodeUtf8(std::string_view text, std::u32string& characters) {
    characters.clear();
    char32_t character = 0;
    int missing = 0;
    for (const unsigned char byte : text) {
        // The leading one bits tell the kind of byte: none is ASCII, one a continuation, more the
        // start of a longer character. For C3 A9, C3 leaves 3 and one byte missing; A9 then makes
        // 3 << 6 | 0x29 = 0xE9.
        const int marks = std::countl_one(byte);
        if (marks != 1) {
            character = byte & (0x7FU >> marks);
            missing = std::max(marks - 1, 0);
        } else if (missing > 0) {
            character = character << 6 | (byte & 0x3FU);
            --missing;
        } else {
            continue;
        }
        // Dropping carriage returns makes CR LF a single line break, and a tab becomes a space at
        // which a line may wrap.
        if (missing == 0 && character != U'\r') characters.push_back(character == U'\t' ? U' ' : character);
    }
}

// Must add up as `placeGlyphs` does, or a line's width would not match its glyphs. A character
// without a glyph takes no room.
double advanceOf(const BitmapFont& font, char32_t previous, char32_t character) {
    const auto* glyph = font.glyph(character);
    return glyph ? font.kerning(previous, character) + glyph->advance : 0;
}

/// The share of the spare room that goes before the text.
double shareBefore(HAlign align) {
    return align == HAlign::Left ? 0 : align == HAlign::Centre ? 0.5 : 1;
}
double shareBefore(VAlign align) {
    return align == VAlign::Top ? 0 : align == VAlign::Centre ? 0.5 : 1;
}

}  // namespace

void TextLayout::arrange(std::string_view text, const BitmapFont& font, const TextFormat& format, Rect box) {
    decodeUtf8(text, _characters);
    _box = box;
    // The lower bound keeps the division by the font size below from dividing by zero.
    _fontSize = std::max(format.size, SLACK);
    if (format.fit == TextFit::Shrink) {
        shrinkToFit(font);
    } else {
        const bool wraps = format.fit != TextFit::GrowBoth;
        // The box's width is turned into font units: 100 units at size 16 in a font of size 32
        // allow 200. Infinity leaves only the text's own line breaks.
        breakLines(font, wraps ? box.width * font.size() / _fontSize : std::numeric_limits<double>::infinity());
    }

    const double scale = _fontSize / font.size();
    if (format.fit == TextFit::None) {
        // A line stays while most of it is in the box: a line's height includes room that few letters use.
        const auto overflows = [&] { return (lineCount() - 0.5) * font.lineHeight() * scale > box.height; };
        while (lineCount() > 1 && overflows()) _lines.pop_back();
    }

    _textBounds = {.height = lineCount() * font.lineHeight() * scale};
    for (const Line& line : _lines) _textBounds.width = std::max(_textBounds.width, line.width * scale);
    // The box grows before the spare room is worked out, so a grown axis has none to share.
    if (format.fit == TextFit::GrowBoth) _box.width = _textBounds.width;
    if (format.fit == TextFit::GrowBoth || format.fit == TextFit::GrowDown) _box.height = _textBounds.height;
    _textBounds.x = (_box.width - _textBounds.width) * shareBefore(format.hAlign);
    _textBounds.y = (_box.height - _textBounds.height) * shareBefore(format.vAlign);
    placeGlyphs(font, format);
}

// Takes letters until one passes `maxWidth`, then goes back to the last space. With letters and
// spaces 10 wide and a limit of 45, "ab cdef" overflows at "d", so "ab" is a line and the next
// starts at "c". Returns false if a word had to be split.
bool TextLayout::breakLines(const BitmapFont& font, double maxWidth) {
    _lines.clear();
    bool wordsWhole = true;
    for (std::size_t begin = 0; begin < _characters.size();) {
        Line line{begin, begin, 0};  // Up to the last letter taken.
        Line upToSpace = line;
        std::size_t next = begin;
        std::size_t afterSpace = begin;
        double pen = 0;
        for (; next < _characters.size() && _characters[next] != U'\n'; ++next) {
            pen += advanceOf(font, next > begin ? _characters[next - 1] : 0, _characters[next]);
            // A space moves the pen but not the line's end, so trailing spaces add no width, and a
            // run of spaces at a wrap is skipped whole.
            if (_characters[next] == U' ') {
                upToSpace = line;
                // The first letter is taken even if it is too wide; otherwise a narrow box would
                // never let `begin` move on.
                afterSpace = next + 1;
            } else if (pen <= maxWidth + SLACK || line.end == begin) {
                line = {begin, next + 1, pen};
            } else {
                break;
            }
        }

        if (next == _characters.size() || _characters[next] == U'\n') {
            // Stepping over the line break ends the loop when it was the last character, so a
            // final break adds no empty line, while two in a row do.
            begin = next + 1;
        } else if (upToSpace.end > begin) {
            line = upToSpace;
            begin = afterSpace;
        } else {
            wordsWhole = false;
            begin = next;
        }
        _lines.push_back(line);
    }
    return wordsWhole;
}

void TextLayout::shrinkToFit(const BitmapFont& font) {
    // Lines are broken anew at each size, since smaller letters wrap differently: 20, 19.2, 18.43
    // and so on. The first size at or below 4 is kept even if the text still does not fit.
    for (;; _fontSize *= SHRINK_STEP) {
        const double scale = _fontSize / font.size();
        const bool wordsWhole = breakLines(font, _box.width / scale);
        // One line fits a box as high as its letters' size, although its spacing is a little more.
        const double height = lineCount() == 1 ? _fontSize : lineCount() * font.lineHeight() * scale;
        if ((wordsWhole && height <= _box.height + SLACK) || !(_fontSize > SMALLEST_SIZE)) return;
    }
}

void TextLayout::placeGlyphs(const BitmapFont& font, const TextFormat& format) {
    _glyphs.clear();
    const double scale = _fontSize / font.size();
    double top = _textBounds.y;
    for (const Line& line : _lines) {
        // Each line is aligned in the box by its own width: a line of 60 centred in 100 starts at
        // 20.
        double pen = (_box.width - line.width * scale) * shareBefore(format.hAlign);
        for (std::size_t i = line.begin; i < line.end; ++i) {
            const auto* glyph = font.glyph(_characters[i]);
            if (!glyph) continue;
            if (i > line.begin) pen += font.kerning(_characters[i - 1], _characters[i]) * scale;
            const Rect& box = glyph->box;
            if (glyph->texture) {
                // Points at the font's own texture, so the font has to outlive these glyphs.
                _glyphs.push_back({&glyph->texture,
                                   {pen + box.x * scale, top + box.y * scale, box.width * scale, box.height * scale}});
            }
            // The pen moves on even for a glyph without a texture, which keeps its room in the
            // line.
            pen += glyph->advance * scale;
        }
        top += font.lineHeight() * scale;
    }
}

}  // namespace zumlet
