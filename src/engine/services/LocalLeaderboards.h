/*
 * The scores live in the store alone; the object itself holds the sign-in state and the answers
 * that still wait for a tick.
 */
#pragma once

#include "engine/runtime/RecordStore.h"
#include "engine/runtime/Signal.h"
#include "engine/services/Leaderboards.h"

namespace zumlet {

/// The boards of a build without a server: the player's own best scores, kept on the device.
class LocalLeaderboards : public Leaderboards {
public:
    LocalLeaderboards(RecordStore& store, std::string playerName) : _store(store), _playerName(std::move(playerName)) {}

    void signIn(std::function<void(bool)> done) override;
    void signOut() override;
    bool isSignedIn() const override { return _signedIn; }
    void submit(const Board& board, int score, std::function<void(Delivery)> done) override;
    void list(const Board& board, std::function<void(Listing)> done) override;

private:
    std::vector<int> scoresOf(const Board& board) const;
    void keep(const Board& board, int score);
    void answerNextFrame(std::function<void()> answer);

    // Borrowed, so the store must outlive this object.
    RecordStore& _store;
    std::string _playerName;
    bool _signedIn = false;
    // Kept so that signOut() can cancel a sign-in that has not been reported yet.
    Connection _signingIn;
    std::vector<std::function<void()>> _answers;
    // One connection serves all the waiting answers, and while it stands no second one is made.
    Connection _answering;
};

}  // namespace zumlet
