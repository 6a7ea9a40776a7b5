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

/// Where the boards are kept. Answers come between frames, never from inside the call, and not at all once this object
/// is gone. Each failure is logged in one line.
class Leaderboards {
public:
    static constexpr std::size_t LISTED_ROWS = 10;

    /// Best first; nothing on a failure.
    using Listing = std::optional<std::vector<ScoreRow>>;

    virtual ~Leaderboards() = default;

    virtual void signIn(std::function<void(bool succeeded)> done) = 0;

    /// Also abandons a sign-in that is under way.
    virtual void signOut() = 0;
    virtual bool isSignedIn() const = 0;

    /// The score is not negative.
    virtual void submit(const Board& board, int score) = 0;
    virtual void list(const Board& board, std::function<void(Listing)> done) = 0;
};

}  // namespace zumlet
