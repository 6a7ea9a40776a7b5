/*
 * Checks how Nakama's JSON answers become listings and sessions, and what the leaderboards kept on
 * the device remember. The parser tests need no network: text goes in, and an optional comes out
 * that is empty when the text is unusable. The local test writes through one instance and reads
 * through a second one over the same saved records, so what it sees has gone through the store.
 */
#include <gmock/gmock.h>

#include "engine/runtime/Runtime.h"
#include "engine/services/LocalLeaderboards.h"
#include "engine/services/NakamaAnswers.h"
#include "engine/testhost/TestHost.h"

namespace zumlet {
namespace {

using testing::ElementsAre;
using testing::Field;
using testing::Optional;

TEST(NakamaAnswers, AListingFillsInWhatServersLeaveOut) {
    EXPECT_THAT(parseNakamaListing("{}", ""), Optional(testing::IsEmpty()));
    // Scores and ranks arrive as strings, and 5000000000 does not fit 32 bits. A missing rank
    // becomes 1 for the first record, a missing score 0, and the row whose owner_id equals the
    // second argument is marked as the player's own.
    EXPECT_THAT(parseNakamaListing(R"({"records": [{"username": "Ann", "score": "5000000000", "owner_id": "a"},
                                                   {"username": "Bo", "rank": "7", "owner_id": "b"}]})",
                                   "b"),
                Optional(ElementsAre(ScoreRow{1, "Ann", 5000000000, false}, ScoreRow{7, "Bo", 0, true})));
}

TEST(NakamaAnswers, ASessionNamesItsUserInTheMiddleOfItsToken) {
    // {"alg":"HS256","typ":"JWT"} . {"uid":"4ab1-x","usn":"Buzz","exp":4102444800} . signature
    const std::string claims = "eyJ1aWQiOiI0YWIxLXgiLCJ1c24iOiJCdXp6IiwiZXhwIjo0MTAyNDQ0ODAwfQ";
    // The user is found only in the middle of three parts, and only if uid is a string. The other
    // tokens still give a session, with an empty user.
    const std::pair<std::string, std::string> tokens[] = {
        {"eyJhbGciOiJIUzI1NiIsInR5cCI6IkpXVCJ9." + claims + ".c2ln", "4ab1-x"},
        {"plain-token", ""},
        {"a." + claims, ""},
        {"a.e30.b", ""},           // {}
        {"a.eyJ1aWQiOjV9.b", ""},  // {"uid":5}
        {"a.!!.b", ""},
        {"a.bm90IGpzb24.b", ""},  // not json
    };
    for (const auto& [token, user] : tokens) {
        const auto session = parseNakamaSession(R"({"token": ")" + token + R"(", "refresh_token": "r"})");
        ASSERT_TRUE(session) << token;
        EXPECT_EQ(session->userId, user) << token;
    }
}

// One bad record spoils the whole listing: 1x has a trailing letter and the long rank exceeds 64
// bits. The last token holds a line break, which would end the header line that carries it.
TEST(NakamaAnswers, MalformedOnesGiveNothing) {
    for (const char* listing :
         {"", "[]", R"({"records": 5})", R"({"records": [5]})", R"({"records": [{"score": "1x"}]})",
          R"({"records": [{"rank": "99999999999999999999"}]})"}) {
        EXPECT_FALSE(parseNakamaListing(listing, "")) << listing;
    }
    for (const char* session : {"null", "{}", R"({"token": ""})", R"({"token": "a\r\nHost: elsewhere"})"}) {
        EXPECT_FALSE(parseNakamaSession(session)) << session;
    }
}

TEST(LocalLeaderboards, KeepsTheBestDifferentScoresButOnlyOneRunningTotal) {
    TestHost host;
    Runtime runtime(host);
    const Board games{"games"};
    const Board kills{"kills", "", true};
    LocalLeaderboards earlier(host.savedRecords, "You");
    // 30 comes twice and is listed once, and 0 is not listed. The running total keeps the highest,
    // 30, neither the last value nor the sum of 90.
    for (const int score : {30, 10, 30, 0, 20}) {
        earlier.submit(games, score, {});
        earlier.submit(kills, score, {});
    }

    LocalLeaderboards later(host.savedRecords, "You");
    const auto listed = [&](const Board& board) {
        Leaderboards::Listing rows;
        later.list(board, [&rows](Leaderboards::Listing listing) { rows = std::move(listing); });
        // Stepped before the rows are read: value() throws if no listing has been delivered by
        // then.
        runtime.step();
        return rows.value();
    };
    const auto score = [](long long value) { return Field(&ScoreRow::score, value); };
    EXPECT_THAT(listed(games), ElementsAre(score(30), score(20), score(10)));
    EXPECT_THAT(listed(kills), ElementsAre(score(30)));
}

}  // namespace
}  // namespace zumlet
