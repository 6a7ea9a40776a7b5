/*
 * Checks where a window of the design size lands on a display and how many threads the software
 * renderer gets. Placement is tested as a table of plain inputs and results. The thread tests work
 * through the process environment and, on Linux, the calling thread's processor affinity, which
 * both outlast a test, so each is put back afterwards.
 */
#include "engine/sdl/Window.h"

#include <gtest/gtest.h>
#ifdef __linux__
#include <sched.h>
#endif

#include <cstdlib>
#include <optional>
#include <string>
#include <utility>

namespace zumlet {
namespace {

constexpr const char* THREADS = "LP_NUM_THREADS";

// Each side is the smaller of the design and the usable area less its frame, and the spare room is
// halved. With the frame 4, 30, 4, 4 on 1920x1080, x is 4 + (1912 - 1280) / 2 = 320 and y is 30 +
// (1046 - 720) / 2 = 193.
TEST(Window, OpensAtTheDesignSizeWhereTheDisplayHoldsItAndElseAtWhatItHolds) {
    constexpr PixelSize DESIGN{1280, 720};
    struct Case {
        const char* display;
        PixelRect usable;
        FrameSize frame;
        PixelRect window;
    };
    const Case cases[] = {
        {"1920x1080", {0, 0, 1920, 1080}, {}, {320, 180, 1280, 720}},
        {"800x480", {0, 0, 800, 480}, {}, {0, 0, 800, 480}},
        {"1024x600", {0, 0, 1024, 600}, {}, {0, 0, 1024, 600}},
        {"1024x768: only the width is short", {0, 0, 1024, 768}, {}, {0, 24, 1024, 720}},
        {"1280x720 with a panel and a frame", {0, 32, 1280, 688}, {2, 28, 2, 2}, {2, 60, 1276, 658}},
        {"1366x768 with a panel and a frame", {0, 32, 1366, 736}, {1, 30, 1, 1}, {43, 62, 1280, 705}},
        {"1920x1080 with a frame: room to spare", {0, 0, 1920, 1080}, {4, 30, 4, 4}, {320, 193, 1280, 720}},
        {"the second of two displays", {1920, 0, 1280, 1024}, {}, {1920, 152, 1280, 720}},
        {"a display that cannot be asked", {}, {}, {0, 0, 1280, 720}},
    };
    for (const Case& c : cases) {
        const PixelRect window = placeFramedWindow(DESIGN, c.usable, c.frame);
        EXPECT_EQ(window, c.window) << c.display << ": " << window.x << "," << window.y << " " << window.width << "x"
                                    << window.height;
    }
}

/// Leaves the variable as the test found it.
class SoftwareRendererThreads : public testing::Test {
protected:
    void SetUp() override {
        // Copied into a string, because a later setenv may invalidate the pointer. Empty means the
        // variable was unset, so TearDown removes it instead of setting it.
        if (const char* value = std::getenv(THREADS)) _found = value;
    }
    void TearDown() override { _found ? setenv(THREADS, _found->c_str(), 1) : unsetenv(THREADS); }

private:
    std::optional<std::string> _found;
};

TEST_F(SoftwareRendererThreads, AreAtMostFourUnlessThePlayerChose) {
    unsetenv(THREADS);
    limitSoftwareRendererThreads();
    ASSERT_NE(std::getenv(THREADS), nullptr);
    const int threads = std::stoi(std::getenv(THREADS));
    EXPECT_GE(threads, 1);
    EXPECT_LE(threads, 4);

    // 0 and 12 lie outside 1 to 4 and still have to survive: a value already set is left alone.
    for (const char* chosen : {"0", "2", "12"}) {
        setenv(THREADS, chosen, 1);
        limitSoftwareRendererThreads();
        EXPECT_STREQ(std::getenv(THREADS), chosen);
    }
}

#ifdef __linux__
TEST_F(SoftwareRendererThreads, LeaveOneOfTheProcessorsTheGameMayRunOnToIt) {
    cpu_set_t usable;
    ASSERT_EQ(sched_getaffinity(0, sizeof usable, &usable), 0);
    // Processors the game may run on, and the renderer's threads for them.
    const std::pair<int, const char*> cases[] = {{1, "1"}, {2, "1"}, {3, "2"}, {6, "4"}};
    // One less than the processors, held between 1 and 4: 1 gives 1 rather than 0, and 6 gives 4
    // rather than 5.
    for (const auto& [processors, expected] : cases) {
        if (processors > CPU_COUNT(&usable)) continue;
        cpu_set_t some;
        CPU_ZERO(&some);
        // Takes the first processors that are allowed, since the allowed ones need not start at 0.
        for (int processor = 0, taken = 0; processor < CPU_SETSIZE && taken < processors; ++processor) {
            if (CPU_ISSET(processor, &usable)) {
                CPU_SET(processor, &some);
                ++taken;
            }
        }
        ASSERT_EQ(sched_setaffinity(0, sizeof some, &some), 0);
        unsetenv(THREADS);
        limitSoftwareRendererThreads();
        // Restored before the check, so the next case starts from the full set.
        sched_setaffinity(0, sizeof usable, &usable);
        EXPECT_STREQ(std::getenv(THREADS), expected) << processors << " processors";
    }
}
#endif

}  // namespace
}  // namespace zumlet
