/*
 * Checks the outbox that keeps the best unsent score of each board, sends it when it can, and
 * holds listings back until they can show it. Scripted boards take the place of a service: they
 * note what they are asked and answer when the test says, so each order of events can be played
 * out without a network. The store outlives the outbox, so building a new outbox over it acts as
 * the next run of the program.
 */
#include "engine/services/ScoreOutbox.h"

#include <gmock/gmock.h>

#include "engine/runtime/Log.h"
#include "engine/testhost/MemoryStore.h"

namespace zumlet {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::Pair;
using Delivery = Leaderboards::Delivery;

const Board GAMES{"games"};
const Board KILLS{"kills", "", true};

/// Boards that answer when the test says.
class ScriptedBoards : public Leaderboards {
public:
    struct Sent {
        std::string board;
        int score;
        std::function<void(Delivery)> done;
    };

    void signIn(std::function<void(bool)> done) override { signingIn = std::move(done); }
    void signOut() override { signedIn = false; }
    bool isSignedIn() const override { return signedIn; }
    void submit(const Board& board, int score, std::function<void(Delivery)> done) override {
        sent.push_back({board.id, score, std::move(done)});
    }
    void list(const Board& board, std::function<void(Listing)>) override { listed.push_back(board.id); }

    void finishSigningIn(bool succeeded) {
        // Set before the callback runs, so that an outbox asking isSignedIn() from inside it gets
        // the new state.
        signedIn = succeeded;
        // The callback is taken out before it is called, so it may start another sign-in without
        // being overwritten while it runs.
        std::exchange(signingIn, {})(succeeded);
    }

    /// The oldest score that has no answer yet.
    void answer(Delivery delivery) { std::exchange(sent.at(answered++).done, {})(delivery); }

    bool signedIn = true;
    std::function<void(bool)> signingIn;
    // Answered scores stay in here, so it is the whole history of a run. It can grow during an
    // answer, when a better score follows, which is why answer() moves the callback out of the
    // element before calling it.
    std::vector<Sent> sent;
    std::size_t answered = 0;
    std::vector<std::string> listed;
};

class ScoreOutboxTest : public testing::Test {
protected:
    /// A program's run on the same device.
    ScoreOutbox& run(bool signedIn = true) {
        auto boards = std::make_unique<ScriptedBoards>();
        boards->signedIn = signedIn;
        // Taken before ownership moves to the outbox; good until the next run().
        inner = boards.get();
        outbox.emplace(std::move(boards), store, std::vector{GAMES, KILLS});
        return *outbox;
    }

    std::vector<std::pair<std::string, int>> sent() const {
        std::vector<std::pair<std::string, int>> scores;
        for (const auto& each : inner->sent) scores.emplace_back(each.board, each.score);
        return scores;
    }

    MemoryStore store;
    std::optional<ScoreOutbox> outbox;
    ScriptedBoards* inner = nullptr;
    std::vector<std::string> errors;
    LogCapture log{[this](LogLevel level, std::string_view line) {
        if (level == LogLevel::Error) errors.emplace_back(line);
    }};
};

TEST_F(ScoreOutboxTest, TheBestScoreOfEachBoardWaitsUntilTakenAlsoAcrossRuns) {
    run().submit(GAMES, 300);
    // 200 is below the 300 under way, so it is not sent.
    outbox->submit(GAMES, 200);
    outbox->submit(KILLS, 5);
    EXPECT_THAT(sent(), ElementsAre(Pair("games", 300), Pair("kills", 5))) << "one score under way for each board";
    inner->answer(Delivery::Undelivered);
    inner->answer(Delivery::Undelivered);
    EXPECT_EQ(inner->sent.size(), 2U) << "an outage is not hammered";
    // 4 is below the waiting 5 and is not sent itself, but it prompts another try for both boards.
    outbox->submit(KILLS, 4);
    EXPECT_THAT(sent(), ElementsAre(Pair("games", 300), Pair("kills", 5), Pair("games", 300), Pair("kills", 5)))
        << "the next score takes the waiting ones along";

    // The second attempt has no answer yet when this run ends, so both scores still count as
    // waiting.
    run(false);
    EXPECT_THAT(outbox->waiting(), ElementsAre(Pair("games", 300), Pair("kills", 5)));
    EXPECT_THAT(sent(), IsEmpty());
    outbox->signIn([](bool) {});
    inner->finishSigningIn(true);
    EXPECT_THAT(sent(), ElementsAre(Pair("games", 300), Pair("kills", 5)));
    inner->answer(Delivery::Taken);
    inner->answer(Delivery::Taken);
    EXPECT_THAT(outbox->waiting(), IsEmpty());

    // A third run shows that taken scores were removed from the store too, not just from memory.
    run();
    EXPECT_THAT(outbox->waiting(), IsEmpty());
    EXPECT_THAT(errors, IsEmpty());
}

TEST_F(ScoreOutboxTest, TheAnswerSettlesTheScoreAndABetterOneFollowsUnlessTheBoardsAreOutOfReach) {
    struct Case {
        Delivery delivery;
        bool keptAlone;      ///< A lone score is still waiting.
        bool betterFollows;  ///< One made while it was under way is sent at once.
    };
    // A refusal settles a score just as a success does; only an undelivered one is kept for later.
    for (const Case& each : {Case{Delivery::Taken, false, true}, Case{Delivery::Refused, false, true},
                             Case{Delivery::Undelivered, true, false}}) {
        SCOPED_TRACE(static_cast<int>(each.delivery));
        store.items.clear();
        run().submit(GAMES, 100);
        inner->answer(each.delivery);
        EXPECT_EQ(outbox->waiting().contains("games"), each.keptAlone);

        // Emptied again, as a score left by the first half would be loaded into this run.
        store.items.clear();
        run().submit(GAMES, 100);
        outbox->submit(GAMES, 150);
        inner->answer(each.delivery);
        EXPECT_EQ(inner->sent.size(), each.betterFollows ? 2U : 1U);
        // 150 has replaced 100 whatever the answer. After Undelivered it waits unsent, since
        // another try would likely fail as well.
        EXPECT_THAT(outbox->waiting(), ElementsAre(Pair("games", 150)));
    }
}

TEST_F(ScoreOutboxTest, AListingWaitsForTheScoresSentToItsBoardBeforeIt) {
    run().list(GAMES, {});
    outbox->submit(GAMES, 100);
    outbox->list(GAMES, {});
    outbox->list(KILLS, {});
    outbox->submit(KILLS, 7);
    outbox->list(GAMES, {});
    // The first listing had nothing to wait for, and the one for kills is not held up by a score
    // for games.
    EXPECT_THAT(inner->listed, ElementsAre("games", "kills"));
    // A failed delivery also releases the listings. Both for games go out although the kills score
    // is still unanswered.
    inner->answer(Delivery::Undelivered);
    EXPECT_THAT(inner->listed, ElementsAre("games", "kills", "games", "games"));
}

TEST_F(ScoreOutboxTest, AListingWaitsForABetterScoreMadeBeforeItThatFollowsTheOneUnderWay) {
    run().submit(GAMES, 100);
    outbox->submit(GAMES, 150);
    outbox->list(GAMES, {});
    inner->answer(Delivery::Taken);
    // The answer for 100 sends 150 at once, and the listing now waits for that one.
    EXPECT_THAT(sent(), ElementsAre(Pair("games", 100), Pair("games", 150)));
    EXPECT_THAT(inner->listed, IsEmpty()) << "it would not show 150";
    inner->answer(Delivery::Taken);
    EXPECT_THAT(inner->listed, ElementsAre("games"));
}

TEST_F(ScoreOutboxTest, ScoresWaitWhileASignInHasFailedButNotOnceThePlayerHasSignedOut) {
    run(false).submit(GAMES, 100);
    EXPECT_THAT(sent(), IsEmpty());
    outbox->signIn([](bool) {});
    inner->finishSigningIn(true);
    EXPECT_THAT(sent(), ElementsAre(Pair("games", 100)));

    outbox->signOut();
    outbox->submit(GAMES, 500);
    outbox->submit(KILLS, 5);
    // 100 was sent but not answered, so it still waits. 500 and 5 came after the sign-out and are
    // not kept, unlike the 100 made before the first sign-in.
    EXPECT_THAT(outbox->waiting(), ElementsAre(Pair("games", 100)));
}

TEST_F(ScoreOutboxTest, WhatCannotBeReadIsDroppedWithALogLine) {
    // The number is how many scores survive. A bad entry costs only itself: -1 goes and kills
    // stays, an unknown board goes and games stays. 5000000000 is too large for a 32-bit int.
    const std::pair<const char*, std::size_t> records[] = {
        {"not json", 0},
        {R"([5])", 0},
        {R"({"games": "5"})", 0},
        {R"({"games": -1, "kills": 3})", 1},
        {R"({"games": 5000000000})", 0},
        {R"({"elsewhere": 5, "games": 2})", 1},
    };
    for (const auto& [record, kept] : records) {
        store.items["services/scoresToSend"] = record;
        errors.clear();
        // Signed out, so what was read stays waiting and can be counted.
        run(false);
        EXPECT_EQ(outbox->waiting().size(), kept) << record;
        EXPECT_EQ(errors.size(), 1U) << record;
    }
}

}  // namespace
}  // namespace zumlet
