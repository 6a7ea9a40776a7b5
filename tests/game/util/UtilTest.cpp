/*
 * Checks the small helpers for numbers, text, lists, angles and time at their edge cases. The
 * plain functions are called directly, while the tests of randomness, delays and countdowns step a
 * runtime on a test host by an exact number of frames, so no real time passes.
 */
#include <gmock/gmock.h>

#include <set>

#include "engine/testhost/TestHost.h"
#include "game/util/Arrays.h"
#include "game/util/CountDownTimer.h"
#include "game/util/CustomVector.h"
#include "game/util/Decimals.h"
#include "game/util/DelayFunction.h"
#include "game/util/Numbers.h"
#include "game/util/Random.h"
#include "game/util/Strings.h"

namespace zumlet {
namespace {

using testing::ElementsAre;

TEST(Numbers, GroupDigitsAndParseOnlyWholeFiniteTexts) {
    // The minus sign does not count as a digit: -123 gets no dot, -1234 gets one.
    const std::pair<int, const char*> cases[] = {{0, "0"},       {999, "999"},      {1000, "1.000"},
                                                 {-123, "-123"}, {-1234, "-1.234"}, {1234567, "1.234.567"}};
    for (const auto& [number, text] : cases) EXPECT_EQ(Numbers::addDots(number), text);
    EXPECT_EQ(Numbers::parse("-0.25"), -0.25);
    for (const char* text : {"", "12x", "nan", "inf", "1e999"}) EXPECT_FALSE(Numbers::parse(text)) << text;
}

TEST(Decimals, RoundHalvesUpAndCropTheText) {
    // Halves go towards positive infinity, so -12.5 hundredths become -12. Cropping works on the
    // text because 0.29 * 100 is slightly below 29 in binary, and cutting that product would give
    // 0.28.
    EXPECT_EQ(Decimals::roundDecimal(-0.125), -0.12);
    EXPECT_EQ(Decimals::cropDigits(0.299, 2), 0.29);
    EXPECT_EQ(Decimals::cropDigits(0.29, 2), 0.29);
    EXPECT_EQ(Decimals::returnDecimalsFromDivision(-7, 2), -0.5);
}

TEST(CustomVector, ZeroDegreesPointUp) {
    for (const double degrees : {0, 90, 135, 180, 260}) {
        const auto [vx, vy] = CustomVector::getVectorFromRotation(degrees);
        EXPECT_NEAR(CustomVector::getRotation(vx, vy), degrees, 1e-9);
    }
    // With y growing downwards, (0, -1) is up, and angles grow clockwise to 270 for left. In
    // radians the half turn wraps: 200 degrees is -160, or -2.7925.
    EXPECT_NEAR(CustomVector::getRotation(0, -1), 0, 1e-9);
    EXPECT_NEAR(CustomVector::getRotation(-1, 0), 270, 1e-9);
    EXPECT_NEAR(CustomVector::degreesToRadians(200), -2.7925, 1e-4);
}

TEST(Lists, KeepOrderRepeatsAndEmptyPieces) {
    std::vector list{1, 1, 2, 1};
    EXPECT_THAT(Arrays::findCommon(list, {2, 2}), ElementsAre(2, 2));
    // Only a repeat next to its equal goes, so the last 1 survives the 2 between them.
    EXPECT_THAT(Arrays::removeDuplicated(list), ElementsAre(1, 2, 1));
    EXPECT_THAT(Arrays::removeValueFrom(1, list), ElementsAre(2, 1));
    EXPECT_THAT(Strings::split(",a,", ","), ElementsAre("", "a", ""));
    // The replacement contains the text sought, so inserted text must not be searched again.
    EXPECT_EQ(Strings::strReplace("$v", "$v2", "$v and $v"), "$v2 and $v2");
}

struct Clocked : testing::Test {
    void step(int frames) {
        while (frames-- > 0) runtime.step();
    }

    // The host is declared first because members are built in order and the runtime takes it.
    TestHost host;
    Runtime runtime{host};
};

TEST_F(Clocked, ATruncatedRangeIncludesBothEnds) {
    std::set<int> seen;
    for (int i = 0; i < 500; ++i) seen.insert(truncate(Random::range(16, 19)));
    EXPECT_THAT(seen, ElementsAre(16, 17, 18, 19));
    EXPECT_EQ(Random::range(3, 3), 3);
}

TEST_F(Clocked, ADelayFiresOnceOnTheFrameAfterItsCount) {
    int calls = 0;
    DelayFunction delay;
    delay.executeInSeconds([&] { calls += 100; }, 1);
    // Replaces the pending one-second call, which would otherwise add 100 by frame 60. The
    // fraction of 200.9 is dropped, and the call comes on step 201.
    delay.executeIn([&] { ++calls; }, 200.9);
    step(200);
    EXPECT_EQ(calls, 0);
    step(1);
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(delay.isRunning());

    delay.executeIn([&] { ++calls; }, 0);
    delay.cancelExecution();
    step(5);
    delay.executeInSeconds([&] { ++calls; }, 0);
    step(120);
    EXPECT_EQ(calls, 1);
}

TEST_F(Clocked, ACountdownResumesAndStopSilencesItsEnd) {
    constexpr int END = -1;
    std::vector<int> heard;
    CountDownTimer countdown(3);
    const auto tick = countdown.timerTick.connect([&] { heard.push_back(countdown.timeLeft); });
    const auto end = countdown.timerOut.connect([&] { heard.push_back(END); });
    countdown.start();
    step(70);
    // At 60 frames a second, 70 steps give one tick, and the 300 paused steps add none.
    countdown.pause();
    step(300);
    EXPECT_THAT(heard, ElementsAre(2));
    countdown.start();
    step(300);
    EXPECT_THAT(heard, ElementsAre(2, 1, 0, END));

    heard.clear();
    countdown.resetTimer();
    // After stop, a new start still ticks down to 0, but timerOut is no longer heard.
    countdown.stop();
    countdown.start();
    step(300);
    EXPECT_THAT(heard, ElementsAre(2, 1, 0));
}

}  // namespace
}  // namespace zumlet
