/*
 * Each board is one record of scores separated by spaces, best first, which is read afresh for
 * each submission and listing. Submitting merges a score into the record and listing turns it into
 * rows, both at once; the answers are put off until a tick, so that no callback runs inside the
 * call that asked for it.
 */
#include "engine/services/LocalLeaderboards.h"

#include <fmt/format.h>

#include <algorithm>
#include <iterator>
#include <sstream>

#include "engine/runtime/Runtime.h"

namespace zumlet {
namespace {

std::string recordOf(const Board& board) {
    return "leaderboards/" + board.id;
}

}  // namespace

void LocalLeaderboards::signIn(std::function<void(bool)> done) {
    _signingIn = Runtime::current().tick.connectOnce([this, report = std::move(done)] {
        _signedIn = true;
        report(true);
    });
}

// Signing out before the tick cancels the pending sign-in, whose callback is then not called.
void LocalLeaderboards::signOut() {
    _signingIn.disconnect();
    _signedIn = false;
}

std::vector<int> LocalLeaderboards::scoresOf(const Board& board) const {
    std::istringstream record(_store.read(recordOf(board)).value_or(""));
    // Reading stops at the first thing that is no int: "12 7 x 3" gives 12 and 7, and a missing
    // record gives no scores.
    std::vector<int> scores(std::istream_iterator<int>(record), {});
    scores.resize(std::min(scores.size(), LISTED_ROWS));
    return scores;
}

void LocalLeaderboards::answerNextFrame(std::function<void()> answer) {
    _answers.push_back(std::move(answer));
    if (_answering.connected()) return;
    _answering = Runtime::current().tick.connectOnce([this] {
        // The list is taken out before it is walked, since an answer may ask for another and so
        // add to _answers.
        for (const auto& each : std::exchange(_answers, {})) each();
    });
}

void LocalLeaderboards::submit(const Board& board, int score, std::function<void(Delivery)> done) {
    keep(board, score);
    if (done) answerNextFrame([report = std::move(done)] { report(Delivery::Taken); });
}

void LocalLeaderboards::keep(const Board& board, int score) {
    std::vector<int> scores = scoresOf(board);
    // The same hi-score is offered again and again.
    if (score == 0 || std::ranges::find(scores, score) != scores.end()) return;
    scores.push_back(score);
    std::ranges::sort(scores, std::greater());
    // A running total keeps just its highest value: 80 after 50 leaves 80. Other boards drop the
    // lowest score once there are eleven.
    scores.resize(std::min(scores.size(), board.isRunningTotal ? 1 : LISTED_ROWS));
    _store.write(recordOf(board), fmt::format("{}", fmt::join(scores, " ")));
}

void LocalLeaderboards::list(const Board& board, std::function<void(Listing)> done) {
    std::vector<ScoreRow> rows;
    // Both the rank and the mark are worked out before the row is added, so the first gets rank 1
    // and is the one marked as the player's.
    for (const int score : scoresOf(board)) rows.push_back({std::ssize(rows) + 1, _playerName, score, rows.empty()});
    answerNextFrame([rows, report = std::move(done)] { report(rows); });
}

}  // namespace zumlet
