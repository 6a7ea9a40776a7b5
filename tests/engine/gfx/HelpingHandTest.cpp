/*
 * Runs pieces of work split in two through one helper: the first callable of share belongs to the
 * calling thread, the second to the helper's own, and share comes back once both have ended. The
 * tests record thread ids and flags inside the parts and look at them after share has returned.
 * Some of those variables are plain ones written by the second part, so reading them relies on
 * share ordering the two threads as well as waiting. Exceptions and a share made while the helper
 * is busy are covered too.
 */
#include "engine/gfx/HelpingHand.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <stdexcept>
#include <thread>
#include <vector>

namespace zumlet {
namespace {

TEST(HelpingHand, DoesTheOtherPartOnItsOwnThreadAndIsDoneWhenShareReturns) {
    HelpingHand helper;
    const std::thread::id caller = std::this_thread::get_id();
    // Many pieces go through one helper, so the hand-over is tried again after an earlier piece
    // has ended, not just on a fresh thread.
    for (int piece = 0; piece < 50; ++piece) {
        std::thread::id mine;
        std::thread::id theirs;
        bool theirsDone = false;
        // The helper's part is the longer, so that share has to wait for it.
        helper.share([&] { mine = std::this_thread::get_id(); },
                     [&] {
                         theirs = std::this_thread::get_id();
                         std::this_thread::sleep_for(std::chrono::microseconds(200));
                         theirsDone = true;
                     });
        EXPECT_TRUE(theirsDone) << piece;
        EXPECT_EQ(mine, caller);
        EXPECT_NE(theirs, caller);
        // A default id stands for no thread. Without this check a part that did not run at all
        // would pass the line above.
        EXPECT_NE(theirs, std::thread::id());
    }
}

TEST(HelpingHand, WaitsForTheOtherPartWhenTheCallersThrows) {
    HelpingHand helper;
    // Atomic, because a share that left early would have this flag read while the other thread may
    // still write it.
    std::atomic<bool> theirsDone = false;
    const auto theirs = [&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
        theirsDone = true;
    };
    // The caller's part throws at once while the other sleeps for 2 ms, so passing the exception
    // on without waiting would leave theirsDone false below.
    EXPECT_THROW(helper.share([] { throw std::runtime_error("mine"); }, theirs), std::runtime_error);
    EXPECT_TRUE(theirsDone);

    // And it still serves the next piece.
    bool mineDone = false;
    // Cleared, or the flag left from the first piece would satisfy the last check.
    theirsDone = false;
    helper.share([&] { mineDone = true; }, theirs);
    EXPECT_TRUE(mineDone);
    EXPECT_TRUE(theirsDone);
}

TEST(HelpingHand, AShareMadeWhileItIsBusyIsDoneWholeOnItsCallersThread) {
    using namespace std::chrono_literals;
    struct Case {
        const char* where;
        /// Runs `inner` while the helper is busy with another piece.
        std::function<void(HelpingHand&, const std::function<void()>& inner)> during;
    };
    // Holds the helper busy on purpose. The caller's part spins until the helper's part has begun
    // and then runs inMine; the helper's part runs inTheirs and then stays until mineDone is set.
    // Either callable therefore runs while the helper is inside a piece.
    const auto whileTheirsRuns = [](HelpingHand& helper, const std::function<void()>& inMine,
                                    const std::function<void()>& inTheirs) {
        std::atomic<bool> theirsStarted = false;
        std::atomic<bool> mineDone = false;
        helper.share(
            [&] {
                while (!theirsStarted) std::this_thread::yield();
                inMine();
                mineDone = true;
            },
            [&] {
                theirsStarted = true;
                inTheirs();
                // Busy until the caller's part is done, or long enough to show the fault.
                for (const auto limit = std::chrono::steady_clock::now() + 2s;
                     !mineDone && std::chrono::steady_clock::now() < limit;) {
                    std::this_thread::yield();
                }
            });
    };
    const Case cases[] = {
        {"inside the caller's part",
         [&](HelpingHand& helper, const auto& inner) { whileTheirsRuns(helper, inner, [] {}); }},
        {"inside the helper's part",
         [&](HelpingHand& helper, const auto& inner) {
             whileTheirsRuns(
                 helper, [] {}, inner);
         }},
        {"from another thread",
         [&](HelpingHand& helper, const auto& inner) {
             // The join keeps the outer caller's part open until the inner share is over, so
             // mineDone cannot free the helper early.
             whileTheirsRuns(
                 helper, [&] { std::jthread([&] { inner(); }).join(); }, [] {});
         }},
    };
    for (const auto& [where, during] : cases) {
        SCOPED_TRACE(where);
        HelpingHand helper;
        std::atomic<int> done = 0;
        std::thread::id innerCaller;
        std::thread::id innerMine;
        std::thread::id innerTheirs;
        during(helper, [&] {
            innerCaller = std::this_thread::get_id();
            helper.share(
                [&] {
                    innerMine = std::this_thread::get_id();
                    ++done;
                },
                [&] {
                    innerTheirs = std::this_thread::get_id();
                    ++done;
                });
        });
        // Two means that neither inner part was dropped or done twice.
        EXPECT_EQ(done, 2);
        EXPECT_EQ(innerMine, innerCaller);
        // In the second case innerCaller is the helper's own thread, so the rule is the thread
        // that calls share, not the thread of the test.
        EXPECT_EQ(innerTheirs, innerCaller);

        // Free again, it takes the next piece on its own thread.
        std::thread::id theirs;
        helper.share([] {}, [&] { theirs = std::this_thread::get_id(); });
        EXPECT_NE(theirs, std::this_thread::get_id());
    }
}

TEST(HelpingHand, WhatThePartsThrowIsThrownToTheCallerOnceBothAreDone) {
    HelpingHand helper;
    bool mineDone = false;
    // The inner lambda copies the pointer, and the literal behind it outlives the call to fail.
    const auto fail = [](const char* what) { return [what] { throw std::runtime_error(what); }; };
    try {
        helper.share([&] { mineDone = true; }, fail("theirs"));
        ADD_FAILURE() << "nothing was thrown";
    } catch (const std::runtime_error& error) {
        EXPECT_STREQ(error.what(), "theirs");
    }
    EXPECT_TRUE(mineDone);
    try {
        // Both parts throw here: the caller's exception wins and the other is dropped.
        helper.share(fail("mine"), fail("theirs"));
        ADD_FAILURE() << "nothing was thrown";
    } catch (const std::runtime_error& error) {
        EXPECT_STREQ(error.what(), "mine");
    }
    // Nothing is left over for the next piece.
    bool theirsDone = false;
    EXPECT_NO_THROW(helper.share([] {}, [&] { theirsDone = true; }));
    EXPECT_TRUE(theirsDone);
}

}  // namespace
}  // namespace zumlet
