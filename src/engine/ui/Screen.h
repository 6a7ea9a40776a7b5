#pragma once

#include <functional>
#include <string_view>

#include "engine/ui/Header.h"
#include "engine/ui/ScrollList.h"

namespace zumlet::ui {

/// One page of a navigator: a header with a list below it. It keeps the focus, which goes up and down the rows and,
/// from the top row or by a left or right that the row has no use for, to the header's buttons.
class Screen : public Container {
public:
    static constexpr int NO_ROW = -1;

    Screen(const Theme& theme, double width, double height, std::string_view title);

    Header header;
    ScrollList list;

    /// Set by the navigator.
    std::function<void(std::string_view)> onEvent;

    /// Whether a direction that is held goes on moving, or only its press counts.
    bool repeatsHeldDirections = true;

    /// Once the screen is built, before it is first drawn.
    virtual void initialize() { list.matchTextSizes(); }

    virtual void handle(Command command);

    /// What the back key does.
    virtual void onBackButton() = 0;

    /// The list then scrolls to the row over so many seconds.
    void focusRow(int index, double seconds = 0);
    int focusedRow() const;

    /// For a player who has come with keys or a pad, and for one who has put them down.
    virtual void showFocus(int rowHint) { focusRow(rowHint); }
    virtual void hideFocus() { focus(nullptr); }

protected:
    void dispatchEvent(std::string_view event) { onEvent(event); }
    bool hasFocus() const { return _focus != nullptr; }
    void focusHeader(Header::Side side);

private:
    void focus(Control* control);
    void moveFocus(int step);

    Control* _focus = nullptr;
};

}  // namespace zumlet::ui
