/*
 * Takes one of two forms, chosen while it is built from the static needsRestart: a question with a
 * yes and a no, or a notice whose only row is OK. Both ways out of the game run through
 * exitGame().
 */
#include "game/menu/ExitScreen.h"

#include "game/core/GoogleAnalytics.h"
#include "game/core/Gui.h"
#include "game/core/Menu.h"

namespace zumlet {
namespace {

constexpr double ROW_FONT_SIZE = 75;
constexpr double ROW_HEIGHT = 120;
constexpr double LABEL_MARGIN = 60;
constexpr double LABEL_HEIGHT = 110;

}  // namespace

ExitScreen::ExitScreen(const ui::Theme& theme)
    : MenuScreen(theme, texts().EXIT_GAME, texts().WORD_MENU), _label(theme) {
    game().analytics->pageView("menu-exit");
    const double margin = GameVars::scaled(LABEL_MARGIN);
    _label.place({margin, ui::Header::HEIGHT, GameVars::SCREEN_X - 2 * margin, GameVars::scaled(LABEL_HEIGHT)});
    attach(_label);
    // The list begins under the label, and a strip as high as the label stays free below it.
    confineList(_label.bounds().bottom(), GameVars::SCREEN_Y_KEEP_RATIO - _label.height());

    useActionRows(ROW_FONT_SIZE, ROW_HEIGHT);
    if (needsRestart) {
        header.visible = false;
        _label.setText(texts().NEED_TO_RESTART_NOW);
        addAction(texts().WORD_OK, restartGame);
    } else {
        addAction(texts().EXIT_YES, exitGame);
        addAction(texts().EXIT_NO, [] { game().revealMenu(false); });
    }
}

void ExitScreen::exitGame() {
    game().menu->navigator().clearScreen();
    game().exit();
}

void ExitScreen::restartGame() {
    game().GUI->showMessage(texts().PLEASE_RESTART_NOW);
    exitGame();
    // The flag is static and outlives the screen, so it is cleared for any later visit to ask the
    // ordinary question.
    needsRestart = false;
}

}  // namespace zumlet
