#include "engine/sdl/WorkerPool.h"

#include <gtest/gtest.h>

#include <atomic>

namespace zumlet {
namespace {

using Clock = std::chrono::steady_clock;

TEST(WorkerPool, AWaitRunsWhatEndsDuringItAndChainedJobsToo) {
    WorkerPool pool;
    std::vector<int> done;
    std::atomic<int> worked = 0;
    // The first job's `done` adds a second, as a picture read in bands does.
    pool.add([&worked] { ++worked; },
             [&] {
                 done.push_back(1);
                 pool.add([&worked] { ++worked; }, [&done] { done.push_back(2); });
             });
    const auto deadline = Clock::now() + std::chrono::seconds(2);
    while (done.size() < 2 && Clock::now() < deadline)
        pool.reportFinishedUntil(Clock::now() + std::chrono::milliseconds(50));
    EXPECT_EQ(done, (std::vector{1, 2}));
    EXPECT_EQ(worked, 2);

    pool.reportFinishedUntil(Clock::now());  // A deadline that has passed returns with nothing to do.
    EXPECT_EQ(done.size(), 2U);
}

}  // namespace
}  // namespace zumlet
