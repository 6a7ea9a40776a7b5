/*
 * Lists the instruction pictures and, while one shows, suspends its own list and header. The _wait
 * connection is both the frame watch that ends this state and the sign by which handle() and
 * onBackButton() recognise it.
 */
#include "game/menu/HelpScreen.h"

#include "game/core/GoogleAnalytics.h"
#include "game/core/Gui.h"
#include "game/core/KeyHints.h"

namespace zumlet {
namespace {

constexpr double ROW_FONT_SIZE = 75;
constexpr double ROW_HEIGHT = 120;
constexpr Point LEGEND{640, 610};

}  // namespace

HelpScreen::HelpScreen(const ui::Theme& theme) : MenuScreen(theme, texts().HOW_TO_PLAY, texts().WORD_BACK) {
    game().analytics->pageView("menu-help");
    useActionRows(ROW_FONT_SIZE, ROW_HEIGHT);
    if (GameVars::touchPadEnabled) {
        addAction(texts().INSTRUCTIONS_HOW_TO_PLAY_TITLE, [this] { showPicture(&Main::showInstructionsMove); });
    }
    addAction(texts().INSTRUCTIONS_WHAT_TO_DO_TITLE, [this] { showPicture(&Main::showInstructionsVertical); });
    KeyHints::add(*this, "key_large_legend", GameVars::scaledPoint(LEGEND));
}

/// A picture lets touches through at first, and they must not reach what it hides.
void HelpScreen::showPicture(void (Main::*show)()) {
    (game().*show)();
    game().GUI->moveToTop();
    list.touchable = header.touchable = false;
    // Each frame asks whether the picture still holds the game. Once it does not, touches are let
    // in again and the watch disconnects itself.
    _wait = game().runtime.frame.connect([this](double) {
        if (game().GUI->_fsHolder.holdsGame()) return;
        list.touchable = header.touchable = true;
        _wait.disconnect();
    });
}

void HelpScreen::handle(ui::Command command) {
    FullScreenPicture& picture = game().GUI->_fsHolder;
    // While a picture shows, Back keeps its usual path, Press closes the picture once it accepts
    // touches, and other commands are dropped.
    if (!_wait.connected() || command == ui::Command::Back) return MenuScreen::handle(command);
    if (command == ui::Command::Press && picture.touchable) picture.destroyFSHolder();
}

void HelpScreen::onBackButton() {
    if (_wait.connected()) game().GUI->_fsHolder.destroyFSHolder();  // This puts the menu back on top.
    dispatchEvent(COMPLETE);
}

}  // namespace zumlet
