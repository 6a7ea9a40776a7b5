#pragma once

#include "engine/ui/PushButton.h"

namespace zumlet::ui {

/// The bar across the top of a screen: a title between two optional buttons.
class Header : public Container {
public:
    static constexpr double HEIGHT = 88;

    enum class Side { Left, Right };

    Header(const Theme& theme, double width, std::string_view title);

    void addButton(Side side, std::string_view text, std::function<void()> onPress);

    /// Null if there is none on that side, or if the header is hidden.
    PushButton* button(Side side) const;

private:
    void placeTitle();

    const Theme& _theme;
    double _width;
    NineSlice _bar;
    Label _title;
    PushButton* _left = nullptr;
    PushButton* _right = nullptr;
};

}  // namespace zumlet::ui
