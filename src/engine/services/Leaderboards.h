#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace zumlet {

struct Board {
    std::string id;
    std::string title;
    bool isRunningTotal = false;  ///< A new score continues the last one, and is no game of its own.
};

struct ScoreRow {
    long long rank = 0;
    std::string name;
    long long score = 0;
    bool isPlayer = false;

    bool operator==(const ScoreRow&) const = default;
};

/// What a view of the boards reads. The answer comes between frames, never from inside the call, and not at all once
/// this object is gone.
class BoardListings {
public:
    static constexpr std::size_t LISTED_ROWS = 10;

    /// Best first; nothing on a failure.
    using Listing = std::optional<std::vector<ScoreRow>>;

    virtual ~BoardListings() = default;

    virtual void list(const Board& board, std::function<void(Listing)> done) = 0;
};

/// Where the boards are kept. Answers come as a listing's do. Each failure is logged in one line.
class Leaderboards : public BoardListings {
public:
    /// What became of a score: the boards took it, refused it for good, or could not be reached for now (no
    /// connection, no answer in time, a fault of the server, a session that could not be renewed).
    enum class Delivery { Taken, Refused, Undelivered };

    virtual void signIn(std::function<void(bool succeeded)> done) = 0;

    /// Also abandons a sign-in that is under way.
    virtual void signOut() = 0;
    virtual bool isSignedIn() const = 0;

    /// The score is not negative, and the player is signed in. `done` may be empty.
    virtual void submit(const Board& board, int score, std::function<void(Delivery)> done) = 0;
};

}  // namespace zumlet
