#pragma once

#include "engine/display/TextField.h"
#include "engine/ui/Theme.h"

namespace zumlet::ui {

/// A text in the theme's lettering, which shrinks to fit its box.
class Label : public TextField {
public:
    explicit Label(const Theme& theme, std::string_view text = {}, HAlign align = HAlign::Centre)
        : TextField(0, 0, text, theme.textFormat(align)) {
        touchable = false;
    }

    void place(const Rect& box) {
        setPosition(box.x, box.y);
        setSize(box.width, box.height);
    }
};

}  // namespace zumlet::ui
