#pragma once

#include <deque>
#include <map>
#include <memory>

#include "engine/runtime/RecordStore.h"
#include "engine/services/Leaderboards.h"

namespace zumlet {

/// Other boards, through which no score is lost. A score is kept in a record before it is sent, and until the boards
/// have taken it or refused it for good; of each board only the best is kept. What could not be sent goes again with
/// the next score and at the next sign-in, also after the program has ended meanwhile. A listing waits for the scores
/// sent to its board before it, so that it shows them.
///
/// While the player has signed out on purpose, new scores are dropped; while a sign-in that was tried again has failed
/// they are kept.
class ScoreOutbox : public BoardListings {
public:
    using Delivery = Leaderboards::Delivery;

    /// Scores kept for a board that is not among `boards` are dropped.
    ScoreOutbox(std::unique_ptr<Leaderboards> inner, RecordStore& store, std::vector<Board> boards);

    void signIn(std::function<void(bool succeeded)> done);
    void signOut();
    bool isSignedIn() const { return _inner->isSignedIn(); }

    /// The score is not negative.
    void submit(const Board& board, int score);
    void list(const Board& board, std::function<void(Listing)> done) override;

    /// Board by board.
    const std::map<std::string, int, std::less<>>& waiting() const { return _waiting; }

private:
    struct WaitingListing {
        Board board;
        long after;  ///< It waits for the scores sent before this number.
        std::function<void(Listing)> done;
    };

    void load();
    void store();
    void sendWaiting();
    void answered(const std::string& board, int score, Delivery delivery);
    const Board* boardOf(std::string_view id) const;
    bool isSendingBefore(const std::string& board, long number) const;
    void listReady();

    std::unique_ptr<Leaderboards> _inner;
    RecordStore& _store;
    std::vector<Board> _boards;
    std::map<std::string, int, std::less<>> _waiting;
    /// One score at a time for each board, under the number of the oldest that it stands for.
    std::map<std::string, long, std::less<>> _sending;
    std::deque<WaitingListing> _listings;
    long _sent = 0;
    bool _signedOut = false;
};

}  // namespace zumlet
