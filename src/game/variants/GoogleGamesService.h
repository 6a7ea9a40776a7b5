#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string_view>

#include "engine/services/LeaderboardView.h"
#include "engine/services/ScoreOutbox.h"
#include "game/variants/StoreSettings.h"

namespace zumlet {

namespace ui {
class Theme;
}

/// The game's two leaderboards and their view, on a server or on the device. Views are refused while the player is not
/// signed in, and scores once the player has signed out; a score that cannot be sent now waits in the encrypted store.
class GoogleGamesService {
public:
    /// The menu's theme, whose skin the view wears; null until the menu exists.
    using ThemeSource = std::function<const ui::Theme*()>;

    /// It signs in at once. The view goes into `layer`.
    GoogleGamesService(const StoreSettings& settings, DisplayStage& stage, Container& layer, ThemeSource menuTheme);
    ~GoogleGamesService();

    Signal<> userPresent;     ///< Signing in has succeeded,
    Signal<> suspend;         ///< or failed.
    Signal<> locationChange;  ///< The view has been dismissed.

    void signIn();
    void signOut() { _boards->signOut(); }

    void submitScore(int score, std::string_view leaderBoard);

    /// One board, or all of them.
    void showAllLeaderboards(std::optional<std::string_view> leaderBoardID = std::nullopt);

    static std::string_view getLeaderboardFromLevel(int difficultyLevel);

    /// Null unless it is open.
    const LeaderboardView* view() const { return _view.get(); }

    const ScoreOutbox& outbox() const { return *_boards; }

private:
    LeaderboardLook look(const ui::Theme& theme) const;

    DisplayStage& _stage;
    Container& _layer;
    std::vector<Board> _allBoards;
    std::unique_ptr<ScoreOutbox> _boards;
    ThemeSource _menuTheme;
    std::unique_ptr<LeaderboardView> _view;
    Connection _dismissed;
};

}  // namespace zumlet
