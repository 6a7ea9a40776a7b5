#include "engine/gfx/HelpingHand.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <stdexcept>
#include <thread>

namespace zumlet {
namespace {

TEST(HelpingHand, DoesTheOtherPartOnItsOwnThreadAndIsDoneWhenShareReturns) {
    HelpingHand helper;
    const std::thread::id caller = std::this_thread::get_id();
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
        EXPECT_NE(theirs, std::thread::id());
    }
}

TEST(HelpingHand, WaitsForTheOtherPartWhenTheCallersThrows) {
    HelpingHand helper;
    std::atomic<bool> theirsDone = false;
    const auto theirs = [&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
        theirsDone = true;
    };
    EXPECT_THROW(helper.share([] { throw std::runtime_error("mine"); }, theirs), std::runtime_error);
    EXPECT_TRUE(theirsDone);

    // And it still serves the next piece.
    bool mineDone = false;
    theirsDone = false;
    helper.share([&] { mineDone = true; }, theirs);
    EXPECT_TRUE(mineDone);
    EXPECT_TRUE(theirsDone);
}

}  // namespace
}  // namespace zumlet
