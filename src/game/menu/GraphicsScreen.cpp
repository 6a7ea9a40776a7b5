/*
 * Shows one switch between an explanation and a text that describes the current choice. Flipping
 * it changes GameVars::allowHD and the text at once, while onBackButton() saves and decides
 * whether the player goes back or on to the restart notice.
 */
#include "game/menu/GraphicsScreen.h"

#include <fmt/format.h>

#include "game/core/GoogleAnalytics.h"
#include "game/menu/ExitScreen.h"

namespace zumlet {
namespace {

constexpr double MARGIN = 60;
constexpr double EXPLANATION_TOP = 50;
constexpr double EXPLANATION_HEIGHT = 90;
constexpr double ROW_ROOM = 1.3;  // In rows: the list's own padding comes on top of its one row.

}  // namespace

GraphicsScreen::GraphicsScreen(const ui::Theme& theme)
    : MenuScreen(theme, texts().GRAPHIC_OPTIONS, texts().WORD_BACK),
      _switch(theme, GameVars::allowHD, [this](bool high) { setHighDetail(high); }),
      _label(theme, texts().PLEASE_SELECT_DETAILS),
      _label2(theme) {
    game().analytics->pageView("menu-graphics");
    const double margin = GameVars::scaled(MARGIN);
    const double width = GameVars::SCREEN_X - 2 * margin;
    _label.place(
        {margin, ui::Header::HEIGHT + GameVars::scaled(EXPLANATION_TOP), width, GameVars::scaled(EXPLANATION_HEIGHT)});

    const double listTop = _label.bounds().bottom();
    // A row 100 high gets a list 130 high, and the text below starts where the list ends.
    const double listBottom = listTop + ROW_ROOM * list.style.height;
    confineList(listTop, listBottom);
    addSetting(texts().HIGH_DETAIL_LEVEL, _switch);

    _label2.format.vAlign = VAlign::Top;
    _label2.place({margin, listBottom, width, GameVars::SCREEN_Y_KEEP_RATIO - listBottom});
    describeResult();
    attach(_label);
    attach(_label2);
}

/// The sensitivity stays: the touch pad gathers all that a finger moves between two frames, however few they are.
void GraphicsScreen::setHighDetail(bool high) {
    GameVars::allowHD = high;
    describeResult();
}

// The leading line break keeps the text a line away from the list above it. The last line is empty
// for high detail and holds the additional note for low detail.
void GraphicsScreen::describeResult() {
    const bool high = GameVars::allowHD;
    _label2.setText(fmt::format("\n{} {} {}.\n{}", texts().GAME_WILL_DISPLAY,
                                high ? texts().WORD_FULL : texts().WORD_LOW, texts().WORD_DETAIL,
                                high ? "" : texts().GAME_PLAY_SLOW_DEVICE));
}

void GraphicsScreen::onBackButton() {
    game().saveConfig();
    // The comparison is with the value found when the screen was built, so flipping the switch
    // twice counts as no change.
    const bool changed = GameVars::allowHD != _prevHDMode;
    // This is set before the event is sent, because the exit screen reads it only while it is
    // being built.
    if (changed) ExitScreen::needsRestart = true;
    dispatchEvent(changed ? SHOW_EXIT : COMPLETE);
}

}  // namespace zumlet
