/*
 * Runs the Nakama client against the loopback server to see how it copes when its token expires.
 * Calls return at once and their callbacks come later, so the tests step the runtime until a
 * condition holds. The server's books then tell how often the client really signed in, which the
 * callbacks alone would not show.
 */
#include "engine/services/NakamaLeaderboards.h"

#include <gmock/gmock.h>

#include <chrono>

#include "engine/runtime/Log.h"
#include "engine/runtime/Runtime.h"
#include "engine/testhost/TestHost.h"
#include "loopback/LoopbackServer.h"

namespace zumlet {
namespace {

using namespace std::chrono_literals;
using testing::Each;
using testing::IsEmpty;
using Books = LoopbackServer::Books;
using Delivery = Leaderboards::Delivery;

class NakamaLeaderboardsTest : public testing::Test {
protected:
    /// The network takes real time.
    bool await(const std::function<bool()>& condition) {
        // The condition is looked at before the first step, so one that already holds costs no
        // frame.
        for (const auto limit = std::chrono::steady_clock::now() + 30s; !condition();) {
            if (std::chrono::steady_clock::now() > limit) return false;
            runtime.step();
            std::this_thread::sleep_for(1ms);
        }
        return true;
    }

    bool signIn() {
        std::optional<bool> signedIn;
        boards.signIn([&](bool succeeded) { signedIn = succeeded; });
        // The and stops at a timeout, before an optional that is still empty would be read.
        return await([&] { return signedIn.has_value(); }) && *signedIn;
    }

    TestHost host;
    Runtime runtime{host};
    LoopbackServer server;
    std::vector<std::string> errors;
    LogCapture log{[this](LogLevel level, std::string_view line) {
        if (level == LogLevel::Error) errors.emplace_back(line);
    }};
    NakamaLeaderboards boards{server.address(), LoopbackServer::SERVER_KEY, {}};
};

TEST_F(NakamaLeaderboardsTest, RequestsThatMeetAnExpiredTokenTogetherSignInOnceMore) {
    ASSERT_TRUE(signIn());
    // The answers come back one by one, some of them after the token has been renewed.
    server.change([](Books& books) {
        // The token the client holds is now out of date, and the server answers 401 to it.
        ++books.validToken;
        books.fault = LoopbackServer::Fault::Jitter;
        books.delaySeconds = 0.2;
    });
    std::vector<Delivery> deliveries;
    std::vector<Leaderboards::Listing> listings;
    // Six requests start without a step between them, so none can profit from a renewal another
    // has brought about.
    for (const char* board : {"games", "kills", "stages"}) {
        boards.submit({board}, 10, [&](Delivery delivery) { deliveries.push_back(delivery); });
        boards.list({board}, [&](Leaderboards::Listing listing) { listings.push_back(std::move(listing)); });
    }
    ASSERT_TRUE(await([&] { return deliveries.size() == 3 && listings.size() == 3; }));
    EXPECT_THAT(deliveries, Each(Delivery::Taken));
    // Asks for a listing to be there, whatever its rows.
    EXPECT_THAT(listings, Each(testing::Optional(testing::_)));
    // If each of the six signed in for itself, this would be 7.
    EXPECT_EQ(server.books().deviceIds.size(), 2U) << "signed in at first, then once more";
    EXPECT_THAT(errors, IsEmpty());
}

}  // namespace
}  // namespace zumlet
