#pragma once

#include <functional>

#include "engine/display/Image.h"
#include "engine/ui/Control.h"
#include "engine/ui/Label.h"

namespace zumlet::ui {

/// How the rows of one list are drawn. Distances are from a row's left edge.
struct RowStyle {
    double height = 0;
    TextFormat text;
    std::string skin = "row";
    double textLeft = 0;  ///< A centred text leaves as much free at the right.
    double iconCentre = 0;
    double iconShare = 1;  ///< Of the row's height, at most.
    bool textShadow = false;
};

/// One line of a list: a text, which may have an icon before it and a control after it. A row with something to do when
/// it is chosen acts as a button; a row with a control passes the focus and the commands on to it.
class ListRow : public Control {
public:
    ListRow(const Theme& theme, RowStyle style, std::string_view text);

    Label label;
    std::function<void()> onChoose;

    /// An icon too tall for the row is scaled down.
    void setIcon(Texture icon, double turn = 0);

    /// The control stays its owner's.
    void setAccessory(Control& control);
    Control* accessory() const { return _accessory; }

    void setFocused(bool focused) override;
    bool handle(Command command) override;
    void cancelPress() override;

private:
    void drawContent(DrawList& list, const DrawState& state) const override;
    void refresh() override;
    void tapped(Point) override;

    RowStyle _style;
    NineSlice _face;
    Image _icon;
    Control* _accessory = nullptr;
};

}  // namespace zumlet::ui
