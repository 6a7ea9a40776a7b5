#pragma once

#include <string>
#include <string_view>

#include "engine/display/Node.h"
#include "engine/display/TextLayout.h"

namespace zumlet {

/// UTF-8 text in a bitmap font, wrapped and aligned in a box. It is laid out again only after a change.
class TextField : public Node {
public:
    explicit TextField(double width = 0, double height = 0, std::string_view text = {}, TextFormat textFormat = {});

    TextFormat format;

    const std::string& text() const { return _text; }
    void setText(std::string_view text);

    /// Resizes the box; `setWidth` and `setHeight` would stretch the letters.
    void setSize(double width, double height);

    /// The part of the box that the lines take up.
    Rect textBounds() const { return layout().textBounds(); }
    int lineCount() const { return layout().lineCount(); }

    /// The format's size, or less if the text had to shrink.
    double shownFontSize() const { return layout().fontSize(); }

    Rect localBounds() const override;

protected:
    void drawContent(DrawList& list, const DrawState& state) const override;

private:
    const TextLayout& layout() const;

    std::string _text;
    Rect _box;
    mutable TextLayout _layout;
    mutable TextFormat _arrangedFormat;
    mutable std::shared_ptr<const BitmapFont> _font;
    mutable bool _changed = true;
};

}  // namespace zumlet
