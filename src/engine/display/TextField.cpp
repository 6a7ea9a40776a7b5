/*
 * Shows text through a layout that is made on demand. Setters only mark a change, and `layout`
 * rearranges when drawing or measuring asks for it.
 */
#include "engine/display/TextField.h"

namespace zumlet {

TextField::TextField(double width, double height, std::string_view text, TextFormat textFormat)
    : format(std::move(textFormat)), _text(text), _box{0, 0, width, height} {}

void TextField::setText(std::string_view text) {
    if (text == _text) return;
    _text = text;
    _changed = true;
}

void TextField::setSize(double width, double height) {
    _box = {0, 0, width, height};
    _changed = true;
}

Rect TextField::localBounds() const {
    // The layout has to come first, because it is what looks up `_font`.
    const TextLayout& arranged = layout();
    return _font ? arranged.box() : _box;
}

const TextLayout& TextField::layout() const {
    // `format` is a public field that can change without a setter, so it is compared with the
    // format last arranged.
    if (!_changed && format == _arrangedFormat) return _layout;
    _font = findFont(format.font);
    // A font that was not found leaves the field marked as changed, so each later call looks for
    // it again.
    _changed = !_font;
    _arrangedFormat = format;
    if (_font) {
        _layout.arrange(_text, *_font, format, _box);
    } else {
        _layout = {};
    }
    return _layout;
}

void TextField::drawContent(DrawList& list, const DrawState& state) const {
    DrawState glyphState = state;
    glyphState.smooth = true;
    for (const auto& [texture, area] : layout().glyphs()) {
        glyphState.transform = state.transform * mapping({0, 0, texture->width(), texture->height()}, area);
        list.addTexture(*texture, glyphState, format.color);
    }
}

}  // namespace zumlet
