#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "Comparison.h"
#include "game/data/GameVars.h"
#include "harness/FixedFrames.h"

namespace zumlet {

void PrintTo(const FixedFrame& frame, std::ostream* out) {
    *out << frame.name;
}

namespace {

/// The same seed, screen and frame give the same picture; a change to the drawing may move it only as far as nobody
/// can see.
constexpr double LEAST_DECIBELS = 40;

bool asked(const char* variable) {
    const char* value = std::getenv(variable);
    return value && *value && std::string(value) != "0";
}

/// A frame drawn again with the game stood still, as the menus stand, reuses what the renderer kept from the first
/// drawing: it must show the same picture, to within what rounding moves when a kept shadow and its text are put
/// together into one picture.
constexpr int DRAWS_AGAIN = 2;
constexpr double LEAST_DECIBELS_AGAIN = 60;

void saveComparison(const std::string& name, const Screenshot& expected, const Screenshot& actual);

Screenshot render(const FixedFrame& frame) {
    GameHarness harness(fixedFrameHost());
    EXPECT_TRUE(playToFixedFrame(harness, frame));
    EXPECT_EQ(harness.game().runtime.frameRate(), GameVars::ORIGINAL_FPS);
    EXPECT_TRUE(GameVars::allowHD);
    harness.game().draw();
    EXPECT_TRUE(harness.errors.empty()) << harness.errors.front();
    const Screenshot first = harness.host.screenshot();
    for (int draw = 0; draw < DRAWS_AGAIN; ++draw) harness.game().draw();
    const Screenshot again = harness.host.screenshot();
    const double decibels = peakSignalToNoise(first, again);
    if (!std::isinf(decibels))
        std::printf("%s drawn again: PSNR %.1f dB from its first drawing\n", frame.name, decibels);
    EXPECT_GE(decibels, LEAST_DECIBELS_AGAIN) << frame.name << " drawn again";
    if (decibels < LEAST_DECIBELS_AGAIN || asked("ZUMLET_SAVE_FRAMES")) {
        saveComparison(std::string(frame.name) + "-again", first, again);
    }
    return first;
}

void saveComparison(const std::string& name, const Screenshot& expected, const Screenshot& actual) {
    const std::filesystem::path folder = ZUMLET_FRAMES_OUTPUT;
    std::filesystem::create_directories(folder);
    for (const auto& [suffix, picture] : {std::pair{"", actual},
                                          {"-difference", difference(expected, actual)},
                                          {"-beside-reference", sideBySide(expected, actual)}}) {
        const std::string path = (folder / (name + suffix + ".png")).string();
        EXPECT_TRUE(picture.savePng(path)) << path;
    }
    std::printf("compare in %s/%s-*.png\n", folder.c_str(), name.c_str());
}

class SamePictures : public testing::TestWithParam<FixedFrame> {};

TEST_P(SamePictures, AsTheReference) {
    const FixedFrame& frame = GetParam();
    const std::string reference = std::string(ZUMLET_FRAMES_REFERENCES) + "/" + frame.name + ".png";
    const Screenshot actual = render(frame);
    if (asked("ZUMLET_RECORD_FRAMES")) {
        ASSERT_TRUE(actual.savePng(reference)) << reference;
        GTEST_SKIP() << "recorded " << reference;
    }
    const auto expected = Screenshot::loadPng(reference);
    ASSERT_TRUE(expected) << "no reference picture " << reference;
    const double decibels = peakSignalToNoise(*expected, actual);
    std::printf("%s, stage %d, frame %d: PSNR %s\n", frame.name, frame.stage, frame.frame,
                std::isinf(decibels) ? "infinite (the same pixels)" : fmt::format("{:.1f} dB", decibels).c_str());
    EXPECT_GE(decibels, LEAST_DECIBELS) << frame.name;
    if (decibels < LEAST_DECIBELS || asked("ZUMLET_SAVE_FRAMES")) saveComparison(frame.name, *expected, actual);
}

INSTANTIATE_TEST_SUITE_P(Frame, SamePictures, testing::ValuesIn(FIXED_FRAMES),
                         [](const testing::TestParamInfo<FixedFrame>& shown) { return std::string(shown.param.name); });

TEST(PeakSignalToNoise, MeasuresTheMeanSquareOfEveryColour) {
    const Screenshot grey{{2, 1}, {0x808080, 0x808080}};
    EXPECT_TRUE(std::isinf(peakSignalToNoise(grey, grey)));
    // One colour of one pixel off by 255: the mean square is 255^2 / 6.
    EXPECT_NEAR(peakSignalToNoise({{2, 1}, {0, 0}}, {{2, 1}, {0, 0xFF}}), 10 * std::log10(6.0), 1e-9);
    EXPECT_EQ(peakSignalToNoise(grey, {{1, 2}, {0x808080, 0x808080}}), 0);
    EXPECT_EQ(difference({{1, 1}, {0x102030}}, {{1, 1}, {0x112010}}).pixels[0], 0x0800FFU);
    EXPECT_EQ(sideBySide({{1, 1}, {1}}, {{1, 1}, {2}}).pixels, (std::vector<std::uint32_t>{1, 2}));
}

}  // namespace
}  // namespace zumlet
