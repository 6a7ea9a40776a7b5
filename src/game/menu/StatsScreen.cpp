/*
 * Builds a read-only list of records and kills, then scrolls it by command. The constructor
 * restyles the list it inherits and adds the rows: four records, a blank one, the total of kills,
 * then one row for each kind of enemy shown. The figures are read only at that time, so the rows
 * do not follow later changes. Afterwards handle() moves a row index up and down the list, and
 * sends a press to the header.
 */
#include "game/menu/StatsScreen.h"

#include <fmt/format.h>

#include <algorithm>
#include <numbers>

#include "game/core/Assets.h"
#include "game/core/GoogleAnalytics.h"
#include "game/util/Numbers.h"

namespace zumlet {
namespace {

constexpr double ROW_HEIGHT = 74;
constexpr double ICON_CENTRE = 140;
constexpr double ICON_SHARE = 0.8;
constexpr double ENEMY_TURN = std::numbers::pi / 2;  // Their pictures point up.
constexpr double TEXT_LEFT = 250;
constexpr int ROWS_PER_PRESS = 5;
constexpr double SCROLL_SECONDS = 1;
constexpr int GENERAL_BOARD = 0;

}  // namespace

StatsScreen::StatsScreen(const ui::Theme& theme) : MenuScreen(theme, texts().GAME_STATS, texts().MAIN_MENU) {
    game().analytics->pageView("menu-stats");
    // The base constructor has already laid a backdrop that lets a little through; this empties it
    // and builds an opaque one.
    setBackdropAlpha(1);
    repeatsHeldDirections = false;  // Each press moves five rows.
    if (GameVars::gamesServicesLoggedIn) {
        header.addButton(ui::Header::Side::Right, texts().RESUBMIT_HIGH_SCORE, [] {
            game().submitScore(GENERAL_BOARD, GameVars::hiScorePoints);
            game().viewHiScores();
        });
    }
    // Replaces the height set by the base, and with it the floor of 78 kept there for rows with
    // controls.
    list.style.height = GameVars::scaled(ROW_HEIGHT);
    list.style.iconCentre = GameVars::scaled(ICON_CENTRE);
    list.style.iconShare = ICON_SHARE;
    list.style.textLeft = GameVars::scaled(TEXT_LEFT);
    if (GameVars::isOUYA) list.showScrollBarAlways();
    addRecords();
    list.addRow(" ");
    addKills();
}

// The row is returned so that its label can be rewritten later, as addKills() does with the total.
ui::ListRow& StatsScreen::addRecord(std::string_view badge, std::string_view text) {
    ui::ListRow& row = list.addRow(text);
    row.setIcon(_theme.texture(badge));
    return row;
}

void StatsScreen::addRecords() {
    const GameStatsData& stats = game().gameVars.gameStats;
    const bool completed = stats.maxLevelReached >= GameVars::END_GAME_LEVEL;
    const std::string highest = completed ? texts().GAME_COMPLETED : std::to_string(stats.maxLevelReached);
    // The star marks a finished game whose secret levels are still locked. It follows both the
    // level reached and the secret levels' row.
    const char* const moreToFind = completed && !stats.secretLevelEnabled ? "*" : "";
    addRecord("icon_trophy", texts().HIGHEST_LOCAL_SCORE + Numbers::addDots(GameVars::hiScorePoints));
    addRecord("icon_flag", texts().MAX_LEVEL_REACHED + highest + moreToFind);
    addRecord("icon_key",
              texts().SECRET_LEVELS_ENABLED + (stats.secretLevelEnabled ? texts().YES : texts().NO) + moreToFind);
    addRecord("icon_controls", texts().TIMES_GAME_OPENED + std::to_string(GameVars::gameRunCount));
}

void StatsScreen::addKills() {
    // The total stands above the kinds it sums, so its row is added first and gets its number
    // after the loop.
    ui::ListRow& totalRow = addRecord("icon_target", texts().STATS_TOTAL_DESTROY);
    list.style.iconShare = 1;  // An enemy's picture has an empty margin of its own.
    int total = 0;
    for (int kind = 0; kind < GameStatsData::ENEMY_TYPES; ++kind) {
        const int kills = game().gameVars.gameStats.totalKills[kind];
        // A kind that is not shown is not counted either, so the total agrees with the rows below
        // it.
        if (kills <= 0 || !GameStatsData::allowedEnemyToShow(kind)) continue;
        total = Numbers::saturatingAdd(total, kills);
        ui::ListRow& row = list.addRow("X " + Numbers::addDots(kills));
        row.setIcon(game().assets->getTexture(fmt::format("enemy{}_standby_", kind)), ENEMY_TURN);
    }
    totalRow.label.setText(texts().STATS_TOTAL_DESTROY + Numbers::addDots(total));
}

void StatsScreen::handle(ui::Command command) {
    if (const int step = ui::downwards(command); step != 0) {
        hideFocus();
        // The constructor adds at least six rows, so the upper bound is never below nought. With
        // 12 rows, steps of one down go 0, 5, 10, 11; one up from there gives 6.
        _currentItem = std::clamp(_currentItem + step * ROWS_PER_PRESS, 0, list.rowCount() - 1);
        list.scrollToRow(_currentItem, SCROLL_SECONDS);
    } else if (command == ui::Command::Press && !hasFocus()) {
        // With nothing focused, a press only moves the focus to the back button's side; once
        // something has it, presses go to the base class.
        focusHeader(ui::Header::Side::Left);
    } else {
        MenuScreen::handle(command);
    }
}

}  // namespace zumlet
