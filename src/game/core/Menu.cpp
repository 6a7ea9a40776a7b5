/*
 * Sets up the menu's theme and screens and switches the menu on and off. The constructor fills in
 * the theme before it hands it to the screens, then puts the navigator on display. Opening,
 * closing and toggling go through revealMenu, which picks the screen, and on to show, which brings
 * the rest of the game into line.
 */
#include "game/core/Menu.h"

#include "engine/display/BitmapFont.h"
#include "game/core/Assets.h"
#include "game/core/Gui.h"
#include "game/core/Main.h"
#include "game/data/Language.h"

namespace zumlet {
namespace {

using ui::Command;

constexpr double TRANSITION_SECONDS = 0.4;

constexpr ui::CommandAction COMMANDS[] = {
    {"down", Command::Down},   {"down_B", Command::Down}, {"up", Command::Up},       {"up_B", Command::Up},
    {"left", Command::Left},   {"left_B", Command::Left}, {"right", Command::Right}, {"right_B", Command::Right},
    {"shoot", Command::Press}, {"bomb", Command::Back},   {"menu", Command::Back}};

}  // namespace

// The theme is declared before the navigator, so it is destroyed later and outlives the navigator
// whose screens were given it.
Menu::Menu(const Factories& factories)
    : _theme(factories.menuTheme(Main::instance().stage)),
      _navigator(Main::instance().input, COMMANDS, GameVars::SCREEN_X, TRANSITION_SECONDS) {
    _theme->setFontSize(GameVars::FONT_SIZE);
    _theme->setBitmapFont(*Main::instance().assets->getFont(true));
    const Language& texts = *Main::instance()._languageTexts;
    _theme->switchOnText = texts.WORD_ON;
    _theme->switchOffText = texts.WORD_OFF;
    factories.menuScreens(_navigator, *_theme);
    attach(_navigator);
}

void Menu::revealMenu(bool status) {
    // Done on closing too, so the next opening starts afresh on the main screen.
    _navigator.clearScreen();
    if (status) _navigator.showScreen(MAIN_SCREEN);
    show(status);
}

void Menu::showLevelMenu() {
    revealMenu(true);
    _navigator.showScreen(WORLD_SCREEN);
}

void Menu::show(bool status) {
    Main& game = Main::instance();
    // Depends on whether a stage is on, not on `status`, so opening and closing treat the GUI
    // alike.
    game.GUI->show(game.isInStage());
    visible = isVisible = status;
    game.input.consumePresses();
    game.updatePlaying();
}

}  // namespace zumlet
