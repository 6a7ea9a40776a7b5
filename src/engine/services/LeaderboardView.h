#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/display/TextField.h"
#include "engine/services/Leaderboards.h"
#include "engine/services/PlatformView.h"

namespace zumlet {

/// The game's own look and language for the leaderboard view.
struct LeaderboardLook {
    std::string titleFont;
    std::string font;
    std::string title;
    std::string close;
    std::string loading;
    std::string empty;
    std::string failed;
    std::function<std::string(long long)> formatScore;

    /// Makes the background of a piece, at a size.
    enum class Piece { Header, Tab, ChosenTab, Row, PlayerRow };
    std::function<std::unique_ptr<Node>(Piece, double width, double height)> skin;
};

/// A tab for each board, over the best scores of the chosen one.
class LeaderboardView : public PlatformView {
public:
    LeaderboardView(DisplayStage& stage, Container& layer, BoardListings& source, std::vector<Board> boards,
                    LeaderboardLook look);

    const std::vector<ScoreRow>& rows() const { return _rows; }

    /// What stands in place of the rows, if anything.
    const std::string& notice() const { return _notice.text(); }

private:
    void steer(int direction) override;
    void drawHeader();
    void choose(std::size_t board);
    void drawTabs();
    void showListing(Leaderboards::Listing listing);
    void drawRow(const ScoreRow& row, double top);
    Container& addPiece(Container& parent, LeaderboardLook::Piece piece, const Rect& box) const;
    void addText(Container& parent, const Rect& box, std::string_view text, HAlign align) const;

    BoardListings& _source;
    std::vector<Board> _boards;
    LeaderboardLook _look;
    std::size_t _chosen = 0;
    std::vector<ScoreRow> _rows;
    std::vector<Container*> _tabs;
    Container _table;
    TextField _notice;
    std::shared_ptr<int> _request;  ///< An answer counts only while its request is this one.
};

}  // namespace zumlet
