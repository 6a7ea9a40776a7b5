#pragma once

#include <functional>

#include "engine/display/Image.h"
#include "engine/ui/Control.h"
#include "engine/ui/Label.h"

namespace zumlet::ui {

/// A button with a text. Without one it shows an arrow.
class PushButton : public Control {
public:
    PushButton(const Theme& theme, std::string_view text, std::function<void()> onPress);

    /// The width that its text needs in a button of this height.
    double naturalWidth(double height) const;

    const std::string& text() const { return _label.text(); }
    void setText(std::string_view text) { _label.setText(text); }

    bool handle(Command command) override;

private:
    void refresh() override;
    void tapped(Point) override { _onPress(); }

    NineSlice _face;
    Label _label;
    Image _arrow;
    std::function<void()> _onPress;
};

}  // namespace zumlet::ui
