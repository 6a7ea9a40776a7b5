#include "engine/sdl/Window.h"

#include <gtest/gtest.h>
#ifdef __linux__
#include <sched.h>
#endif

#include <cstdlib>
#include <optional>
#include <string>

namespace zumlet {
namespace {

constexpr const char* THREADS = "LP_NUM_THREADS";

/// Leaves the variable as the test found it.
class SoftwareRendererThreads : public testing::Test {
protected:
    void SetUp() override {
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

    for (const char* chosen : {"0", "2", "12"}) {
        setenv(THREADS, chosen, 1);
        limitSoftwareRendererThreads();
        EXPECT_STREQ(std::getenv(THREADS), chosen);
    }
}

#ifdef __linux__
TEST_F(SoftwareRendererThreads, AreNoMoreThanTheProcessorsTheGameMayRunOn) {
    cpu_set_t usable;
    ASSERT_EQ(sched_getaffinity(0, sizeof usable, &usable), 0);
    cpu_set_t one;
    CPU_ZERO(&one);
    for (int processor = 0; processor < CPU_SETSIZE; ++processor) {
        if (CPU_ISSET(processor, &usable)) {
            CPU_SET(processor, &one);
            break;
        }
    }
    ASSERT_EQ(sched_setaffinity(0, sizeof one, &one), 0);
    unsetenv(THREADS);
    limitSoftwareRendererThreads();
    sched_setaffinity(0, sizeof usable, &usable);
    EXPECT_STREQ(std::getenv(THREADS), "1");
}
#endif

}  // namespace
}  // namespace zumlet
