#include "engine/gfx/HelpingHand.h"

#include <gtest/gtest.h>

#include <chrono>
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

}  // namespace
}  // namespace zumlet
