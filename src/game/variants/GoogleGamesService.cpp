/*
 * Signs the player in, sends scores and opens the leaderboard view. Sign-in and scores go through
 * a ScoreOutbox around boards kept on the device or on a server, a choice made once at
 * construction. The view lives from showAllLeaderboards until it is dismissed. Results of signing
 * in reach the owner through the userPresent and suspend signals.
 */
#include "game/variants/GoogleGamesService.h"

#include <algorithm>

#include "engine/runtime/Log.h"
#include "engine/services/LocalLeaderboards.h"
#include "engine/services/NakamaLeaderboards.h"
#include "engine/ui/Theme.h"
#include "game/core/Assets.h"
#include "game/core/Main.h"
#include "game/data/Language.h"
#include "game/util/Numbers.h"

namespace zumlet {
namespace {

const Language& texts() {
    return *Main::instance()._languageTexts;
}

std::vector<Board> allBoards() {
    return {{std::string(BuildSettings::LEADERBOARD_GENERIC), texts().BOARD_SCORES, false},
            {std::string(BuildSettings::LEADERBOARD_TOTAL_BUGS), texts().BOARD_KILLS, true}};
}

// An empty server address chooses boards kept in the encrypted store; otherwise scores go to that
// server, with its key and HTTP options.
std::unique_ptr<Leaderboards> boardsFor(const StoreSettings& settings) {
    if (settings.leaderboardServer.empty()) {
        return std::make_unique<LocalLeaderboards>(Main::instance().host().encryptedStore(), texts().BOARDS_YOU);
    }
    return std::make_unique<NakamaLeaderboards>(settings.leaderboardServer, settings.leaderboardServerKey,
                                                settings.http);
}

std::string_view skinOf(LeaderboardLook::Piece piece) {
    switch (piece) {
        using enum LeaderboardLook::Piece;
        case Header: return "header";
        case Tab: return "button_normal";
        case ChosenTab: return "button_focused";
        case PlayerRow: return "row_focused";
        default: return "row_normal";
    }
}

}  // namespace

// _allBoards has to be declared ahead of _boards: members are built in declaration order, and the
// outbox is given the finished list.
GoogleGamesService::GoogleGamesService(const StoreSettings& settings, DisplayStage& stage, Container& layer,
                                       ThemeSource menuTheme)
    : _stage(stage),
      _layer(layer),
      _allBoards(allBoards()),
      _boards(std::make_unique<ScoreOutbox>(boardsFor(settings), Main::instance().host().encryptedStore(), _allBoards)),
      _menuTheme(std::move(menuTheme)) {
    signIn();
}

GoogleGamesService::~GoogleGamesService() = default;

void GoogleGamesService::signIn() {
    _boards->signIn([this](bool succeeded) { (succeeded ? userPresent : suspend).emit(); });
}

// Difficulty does not pick a board by itself: TOTAL_KILLS_BOARD selects the kills board, and any
// other number the common score board.
std::string_view GoogleGamesService::getLeaderboardFromLevel(int difficultyLevel) {
    return difficultyLevel == Main::TOTAL_KILLS_BOARD ? BuildSettings::LEADERBOARD_TOTAL_BUGS
                                                      : BuildSettings::LEADERBOARD_GENERIC;
}

void GoogleGamesService::submitScore(int score, std::string_view leaderBoard) {
    if (score < 0) return logInfo("leaderboards: a negative score is not sent");
    const auto board = std::ranges::find(_allBoards, leaderBoard, &Board::id);
    // An id missing from _allBoards ends here, with neither a submission nor a log line.
    if (board != _allBoards.end()) _boards->submit(*board, score);
}

void GoogleGamesService::showAllLeaderboards(std::optional<std::string_view> leaderBoardID) {
    const ui::Theme* const theme = _menuTheme();
    // Does nothing when signed out, when a view is already open, or while the menu has no theme to
    // offer.
    if (!_boards->isSignedIn() || _view || !theme) return;
    std::vector<Board> shown = _allBoards;
    if (leaderBoardID) std::erase_if(shown, [&](const Board& board) { return board.id != *leaderBoardID; });
    _view = std::make_unique<LeaderboardView>(_stage, _layer, *_boards, std::move(shown), look(*theme));
    // The view goes before the signal, so a listener to locationChange finds view() null.
    _dismissed = _view->dismissed.connect([this] {
        _view.reset();
        locationChange.emit();
    });
}

LeaderboardLook GoogleGamesService::look(const ui::Theme& theme) const {
    LeaderboardLook look{Assets::FONT_NAME,      Assets::FONT_SIMPLE_NAME, texts().BOARDS_TITLE, texts().BOARDS_CLOSE,
                         texts().BOARDS_LOADING, texts().BOARDS_EMPTY,     texts().BOARDS_FAILED};
    look.formatScore = [](long long score) { return Numbers::addDots(truncate(static_cast<double>(score))); };
    // The theme is captured by reference, so it must outlive the view that uses this look.
    look.skin = [&theme](LeaderboardLook::Piece piece, double width, double height) {
        auto surface = std::make_unique<NineSlice>();
        theme.dress(*surface, skinOf(piece));
        surface->setSize(width, height);
        return surface;
    };
    return look;
}

}  // namespace zumlet
