#pragma once

#include <string>

#include "engine/gfx/Color.h"

namespace zumlet {

enum class HAlign { Left, Centre, Right };
enum class VAlign { Top, Centre, Bottom };

/// What gives way when a text and its box disagree.
enum class TextFit {
    None,      ///< Lines wrap. Those below the box are dropped, but never the first.
    Shrink,    ///< Lines wrap, and the letters shrink until all of it fits.
    GrowDown,  ///< Lines wrap, and the box takes the text's height.
    GrowBoth   ///< Only line breaks end a line, and the box takes the text's size.
};

struct TextFormat {
    std::string font;  ///< A registered font's name; see `findFont`.
    double size = 12;
    Color color = 0x000000;
    HAlign hAlign = HAlign::Centre;
    VAlign vAlign = VAlign::Centre;
    TextFit fit = TextFit::None;

    friend bool operator==(const TextFormat&, const TextFormat&) = default;
};

}  // namespace zumlet
