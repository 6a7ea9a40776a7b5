/*
 * Builds its rows from a table of text, condition, event and badge, and sends each choice through
 * triggerEvent(). Leaderboards, the title screen and signing out are dealt with there and close
 * the menu; other events are passed on to whoever listens to this screen. Closing the menu from
 * the header goes through onBackButton(), which saves first.
 */
#include "game/menu/MainMenuScreen.h"

#include <fmt/format.h>

#include "game/core/GoogleAnalytics.h"

namespace zumlet {
namespace {

constexpr double ROW_FONT_SIZE = 65;
constexpr double ROW_HEIGHT = 90;

// These three names are compared in triggerEvent(), so they are shared constants, while the events
// that are merely passed on stand as literals in the table.
constexpr std::string_view SHOW_LEADERBOARDS = "SHOW_LEADERBOARDS";
constexpr std::string_view RETURN_TO_TITLE = "returnTitleScreen";
constexpr std::string_view SIGN_OFF = "signOff";

struct Row {
    std::string_view text;
    // When false the row is skipped altogether, so the rows below it move up.
    bool listed;
    std::string_view event;
    std::string_view badge;
};

// Without a game state the answer is no, and the menu then offers the way back to the title.
bool isOnTitleScreen() {
    const GameState* const state = Main::instance().gameState();
    return state && state->isTitleScreen();
}

}  // namespace

MainMenuScreen::MainMenuScreen(const ui::Theme& theme)
    : MenuScreen(theme, "Zumlet : " + texts().PAUSED, texts().CLOSE_MENU) {
    header.addButton(ui::Header::Side::Right, texts().EXIT_GAME, [this] { dispatchEvent(SHOW_EXIT); });

    const Row rows[] = {
        {texts().WELCOME_OUYA, GameVars::isOUYA, "", "icon_help"},
        {" [CHEATS]", GameVars::cheatsMenu, "showCheats", "icon_star"},
        {texts().CONTROL_SETTINGS, true, "showControllers", "icon_controls"},
        {texts().AUDIO_LEVELS, true, "showAudio", "icon_audio"},
        {texts().GRAPHIC_DETAIL, GameVars::canChangeGraphicOptions, "showGraphics", "icon_graphics"},
        {texts().HOW_TO_PLAY, true, "showHelp", "icon_help"},
        {texts().MAIN_MENU, !isOnTitleScreen(), RETURN_TO_TITLE, "icon_home"},
        {texts().SHOW_LEADERBOARDS, GameVars::gamesServicesLoggedIn, SHOW_LEADERBOARDS, "icon_trophy"},
        {texts().GAME_STATS, true, "SHOW_STATS", "icon_stats"},
        {texts().SIGN_OUT_GOOGLE_GAMES, GameVars::gamesServicesLoggedIn, SIGN_OFF, "icon_sign_out"},
    };
    useActionRows(ROW_FONT_SIZE, ROW_HEIGHT);
    useBadges();
    for (const Row& row : rows) {
        if (!row.listed) continue;
        // The event is copied into the action because the table is local to the constructor, while
        // the action runs later. The characters it views are literals and stay valid.
        addAction(row.text, [this, event = row.event] { triggerEvent(event); }).setIcon(theme.texture(row.badge));
    }
    if (GameVars::isOUYA) focusRow(0);
}

void MainMenuScreen::triggerEvent(std::string_view eventType) {
    if (eventType == SHOW_LEADERBOARDS) {
        game().analytics->newEvent(GoogleAnalytics::EVENT_MARKETING, "show-hi-scores");
        game().viewHiScores();
        game().revealMenu(false);
    } else if (eventType == RETURN_TO_TITLE) {
        game().revealMenu(false);
        game().gotoTitleScreen();
    } else if (eventType == SIGN_OFF) {
        game().signOut();
        game().revealMenu(false);
    } else {
        dispatchEvent(eventType);
    }
}

void MainMenuScreen::onBackButton() {
    // A resumed stage is reported with its level and difficulty, as in "ResumeGame: Stage 7 #:2"
    // for level 7 at difficulty 2. In a state that is neither a stage nor the title screen nothing
    // is reported, but the settings are still saved.
    if (game().isInStage()) {
        game().analytics->pageView(
            fmt::format("ResumeGame: Stage {} #:{}", game().gameVars.currentLevel, GameVars::DIFFICULTY_LEVEL));
    } else if (isOnTitleScreen()) {
        game().analytics->pageView("ResumeGame: Welcome");
    }
    game().saveConfig();
    game().revealMenu(false);
}

}  // namespace zumlet
