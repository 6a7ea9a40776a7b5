/*
 * Sends page views and events through a real tracker to the loopback server and looks at what
 * arrived there. Tracking calls return before their hits are delivered, so the tests step the
 * runtime and poll the server's books until enough hits are in. Error lines are captured on the
 * side, which shows whether hits were dropped and how often that was logged.
 */
#include "engine/services/MatomoTracker.h"

#include <gmock/gmock.h>

#include <chrono>
#include <set>

#include "engine/runtime/Log.h"
#include "engine/runtime/Runtime.h"
#include "engine/testhost/TestHost.h"
#include "loopback/LoopbackServer.h"

namespace zumlet {
namespace {

using namespace std::chrono_literals;
using Books = LoopbackServer::Books;
using Fault = LoopbackServer::Fault;

class MatomoTrackerTest : public testing::Test {
protected:
    /// The network takes real time.
    bool await(std::size_t hits) {
        // Steps the runtime between looks at the books and gives up after 30 seconds, so a lost
        // hit fails the test instead of hanging it.
        for (const auto limit = std::chrono::steady_clock::now() + 30s; server.books().hits.size() < hits;) {
            if (std::chrono::steady_clock::now() > limit) return false;
            runtime.step();
            std::this_thread::sleep_for(1ms);
        }
        return true;
    }

    /// The name of each hit, in the order it arrived.
    std::vector<std::string> arrived() const {
        std::vector<std::string> names;
        for (const httplib::Params& hit : server.books().hits) {
            const auto field = [&hit](const char* name) { return hit.contains(name) ? hit.find(name)->second : ""; };
            // A hit with ca=1 is an event, named by its action; others are views, named by their
            // title.
            names.push_back(field("ca") == "1" ? field("e_a") : field("action_name"));
        }
        return names;
    }

    TestHost host;
    Runtime runtime{host};
    LoopbackServer server;
    std::vector<std::string> errors;
    LogCapture log{[this](LogLevel level, std::string_view line) {
        if (level == LogLevel::Error) errors.emplace_back(line);
    }};
    // Declared after the server, whose address it needs, and so destroyed before it.
    MatomoTracker tracker{server.address(), "7", {.userAgent = "Zumlet/1.3.13"}};
};

TEST_F(MatomoTrackerTest, HitsArriveInTheOrderMadeThoughTheServerAnswersEachAtItsOwnPace) {
    constexpr int HITS = 50;
    server.change([](Books& books) {
        books.fault = Fault::Jitter;
        books.delaySeconds = 0.05;
    });
    std::vector<std::string> made;
    for (int hit = 0; hit < HITS; ++hit) {
        made.push_back(fmt::format("hit {}", hit));
        // Even hits are views and odd ones events. Of the events, 1, 5, 9 carry a label and 3, 7,
        // 11 an empty one.
        if (hit % 2 == 0) {
            tracker.trackView(made.back());
        } else {
            tracker.trackEvent("GamePlay", made.back(), hit % 4 == 1 ? "L:1 #:0" : "", std::nullopt);
        }
    }
    ASSERT_TRUE(await(HITS));
    EXPECT_EQ(arrived(), made);

    std::set<std::string> rands;
    for (const httplib::Params& hit : server.books().hits) {
        ASSERT_TRUE(hit.contains("rand"));
        rands.insert(hit.find("rand")->second);
        ASSERT_TRUE(hit.contains("url"));
    }
    // At least 26 different values among 50 hits, which leaves room for chance repeats.
    EXPECT_GT(rands.size(), HITS / 2U) << "a number that changes from hit to hit";
    // Binding to a member of the returned copy keeps the whole copy alive as long as the
    // reference.
    const auto& hits = server.books().hits;
    EXPECT_EQ(hits[1].find("url")->second, "https://game.invalid/hit%200") << "an event is where the last page was";
    EXPECT_THAT(errors, testing::IsEmpty());
}

TEST_F(MatomoTrackerTest, HitsOverTheQueuesBoundAreDroppedWithOneLineAndTheRestStillArrive) {
    // While the server is silent no hit completes, so the loop is certain to overfill the queue.
    server.change([](Books& books) { books.fault = Fault::Silence; });
    constexpr std::size_t OVER = 5;
    for (std::size_t hit = 0; hit < MatomoTracker::QUEUE_LIMIT + OVER; ++hit) {
        tracker.trackView(fmt::format("hit {}", hit));
    }
    // Five hits are dropped, yet a single line is logged.
    EXPECT_THAT(errors, testing::ElementsAre(testing::HasSubstr("dropped")));
    server.change([](Books& books) { books.fault = Fault::None; });
    ASSERT_TRUE(await(MatomoTracker::QUEUE_LIMIT));
    // Gives a surplus hit time to turn up; checked at once, the count could be right merely
    // because it was early.
    runtime.step();
    std::this_thread::sleep_for(100ms);
    runtime.step();
    EXPECT_EQ(server.books().hits.size(), MatomoTracker::QUEUE_LIMIT);
    // The newest hits are the ones dropped.
    EXPECT_EQ(arrived().back(), fmt::format("hit {}", MatomoTracker::QUEUE_LIMIT - 1));
}

}  // namespace
}  // namespace zumlet
