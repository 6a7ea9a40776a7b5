#pragma once

#include "engine/ui/Screen.h"
#include "game/core/Main.h"
#include "game/data/Language.h"

namespace zumlet {

/// What the menu's screens share: the honeycomb backdrop, a back button at the header's left, and the two kinds of row.
/// Unless a screen says otherwise, going back returns to the main screen.
class MenuScreen : public ui::Screen {
public:
    static constexpr const char* COMPLETE = "complete";
    static constexpr const char* SHOW_EXIT = "showExit";

    void onBackButton() override { dispatchEvent(COMPLETE); }

protected:
    MenuScreen(const ui::Theme& theme, std::string_view title, std::string_view backText);

    static Main& game() { return Main::instance(); }
    static const Language& texts() { return *game()._languageTexts; }

    /// Makes the rows centred choices, in place of settings. The sizes are design sizes.
    void useActionRows(double fontSize, double height);

    /// Keeps room at the start of each row for a badge of the skin.
    void useBadges();

    ui::ListRow& addAction(std::string_view text, std::function<void()> onChoose);
    ui::ListRow& addSetting(std::string_view text, ui::Control& control);

    /// The list keeps the part of the screen between these two heights.
    void confineList(double top, double bottom);

    /// How much of what lies behind the screen its backdrop hides: all of it at 1.
    void setBackdropAlpha(double strength);

    const ui::Theme& _theme;

private:
    /// A colour with a honeycomb over it.
    Container _backdrop;
};

}  // namespace zumlet
