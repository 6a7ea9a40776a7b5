#include "engine/sdl/Window.h"

#include <gtest/gtest.h>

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

}  // namespace
}  // namespace zumlet
