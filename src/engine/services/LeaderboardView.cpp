/*
 * The constructor builds what stays: the paper, the header with its close button, one container
 * for each tab, the table and the notice. From then on choose() does the work, for a tap and for
 * steer() alike: it redraws the tabs, empties the table, shows the loading notice and asks the
 * source for a listing. The answer ends in showListing(), which swaps the notice for rows or for
 * another notice.
 */
#include "engine/services/LeaderboardView.h"

#include <algorithm>

#include "engine/display/Quad.h"

namespace zumlet {
namespace {

using Piece = LeaderboardLook::Piece;

constexpr Color PAPER = 0xFFF6E0;
constexpr Color INK = 0x5A2A0A;
constexpr double HEADER_HEIGHT = 104;
constexpr Rect CLOSE_BOX{1060, 12, 200, 70};
constexpr Rect TABS{140, 116, 1000, 70};
constexpr Rect TABLE{140, 198, 1000, 510};
constexpr double GAP = 16;
// 510 / 10 = 51, so a full listing fills the table exactly.
constexpr double ROW_HEIGHT = TABLE.height / Leaderboards::LISTED_ROWS;
constexpr std::size_t LONGEST_NAME = 40;
// The cells are measured from the row's corner, not the page's: names run from 150 to 670 and
// scores from 680 to 960, in a row 1000 wide.
constexpr Rect RANK_CELL{20, 0, 90, ROW_HEIGHT};
constexpr Rect NAME_CELL{150, 0, 520, ROW_HEIGHT};
constexpr Rect SCORE_CELL{680, 0, 280, ROW_HEIGHT};

}  // namespace

LeaderboardView::LeaderboardView(DisplayStage& stage, Container& layer, BoardListings& source,
                                 std::vector<Board> boards, LeaderboardLook look)
    : PlatformView(stage, layer),
      _source(source),
      _boards(std::move(boards)),
      _look(std::move(look)),
      _notice(TABLE.width, TABLE.height, {}, {.font = _look.font, .size = 48, .color = INK}) {
    add<Quad>(WIDTH, HEIGHT, PAPER);
    drawHeader();
    for (std::size_t board = 0; board < _boards.size(); ++board) {
        // The containers and their tap handlers last as long as the view; drawTabs() replaces just
        // what is inside them.
        onTap(*_tabs.emplace_back(&add<Container>()), [this, board] { choose(board); });
    }
    _notice.setPosition(TABLE.x, TABLE.y);
    attach(_table);
    attach(_notice);
    // This reads the first board, so the list of boards must not be empty.
    choose(0);
}

void LeaderboardView::drawHeader() {
    addPiece(*this, Piece::Header, {0, 0, WIDTH, HEADER_HEIGHT});
    add<TextField>(WIDTH, CLOSE_BOX.bottom() + CLOSE_BOX.y, _look.title,
                   TextFormat{.font = _look.titleFont, .size = 64, .color = 0xFFFFFF});
    Container& close = addPiece(*this, Piece::Tab, CLOSE_BOX);
    addText(close, {0, 0, CLOSE_BOX.width, CLOSE_BOX.height}, _look.close, HAlign::Centre);
    onTap(close, [this] { dismissed.emit(); });
}

void LeaderboardView::steer(int direction) {
    // Stepping left from 0 wraps round to a huge unsigned number, so the one comparison stops both
    // ends.
    const std::size_t next = _chosen + direction;
    if (next < _boards.size()) choose(next);
}

void LeaderboardView::choose(std::size_t board) {
    _chosen = board;
    drawTabs();
    _rows.clear();
    _table.removeChildren();
    _notice.setText(_look.loading);
    // Replacing the token expires the one held by the request before, so a late answer for another
    // tab is ignored. The token also dies with the view, and the callback checks it before
    // touching the view.
    _request = std::make_shared<int>();
    _source.list(_boards[board], [this, request = std::weak_ptr(_request)](Leaderboards::Listing listing) {
        if (!request.expired()) showListing(std::move(listing));
    });
}

void LeaderboardView::drawTabs() {
    // Each tab brings one gap, and the extra GAP makes up for the last having none. Two boards
    // give a step of 508 and tabs 492 wide, the second running from 648 to 1140, the right edge of
    // TABS.
    const double step = (TABS.width + GAP) / static_cast<double>(_boards.size());
    Rect box{TABS.x, TABS.y, step - GAP, TABS.height};
    for (std::size_t board = 0; board < _boards.size(); ++board, box.x += step) {
        _tabs[board]->removeChildren();
        Container& tab = addPiece(*_tabs[board], board == _chosen ? Piece::ChosenTab : Piece::Tab, box);
        addText(tab, {0, 0, box.width, box.height}, _boards[board].title, HAlign::Centre);
    }
}

void LeaderboardView::showListing(Leaderboards::Listing listing) {
    // The listing must be examined before the next line moves it away. No listing means a failure,
    // while one without rows is an empty board.
    _notice.setText(!listing ? _look.failed : listing->empty() ? _look.empty : "");
    _rows = std::move(listing).value_or(std::vector<ScoreRow>());
    double top = TABLE.y;
    for (const ScoreRow& row : _rows) {
        drawRow(row, top);
        top += ROW_HEIGHT;
    }
}

void LeaderboardView::drawRow(const ScoreRow& row, double top) {
    Container& line =
        addPiece(_table, row.isPlayer ? Piece::PlayerRow : Piece::Row, {TABLE.x, top, TABLE.width, ROW_HEIGHT});
    addText(line, RANK_CELL, std::to_string(row.rank), HAlign::Right);
    addText(line, NAME_CELL, std::string_view(row.name).substr(0, LONGEST_NAME), HAlign::Left);
    addText(line, SCORE_CELL, _look.formatScore(row.score), HAlign::Right);
}

// The holder sits at the box's corner with the skin inside it, so whatever is added to it later is
// placed relative to the piece and drawn over its background.
Container& LeaderboardView::addPiece(Container& parent, Piece piece, const Rect& box) const {
    auto& holder = parent.add<Container>();
    holder.setPosition(box.x, box.y);
    holder.adopt(_look.skin(piece, box.width, box.height));
    return holder;
}

void LeaderboardView::addText(Container& parent, const Rect& box, std::string_view text, HAlign align) const {
    const TextFormat format{.font = _look.font, .size = 36, .color = INK, .hAlign = align, .fit = TextFit::Shrink};
    parent.add<TextField>(box.width, box.height, text, format).setPosition(box.x, box.y);
}

}  // namespace zumlet
