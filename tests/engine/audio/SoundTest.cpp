/*
 * Plays short tones through a real mixer and judges what would have come out of the loudspeakers.
 * A runtime step moves the game, and rendering a block moves the sound; the fixture does the two
 * in turn, or renders alone to act out a stalled game. The rendered samples pile up in one list
 * for each side and the end notices in a third, and the tests compare these with a computed sine,
 * with silence or with the expected ids.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <cstdlib>

#include "engine/audio/Mixer.h"
#include "engine/audio/SoundManager.h"
#include "engine/runtime/Log.h"
#include "engine/runtime/Runtime.h"
#include "engine/sdl/Files.h"
#include "engine/testhost/TestHost.h"

namespace zumlet {
namespace {

using testing::ElementsAre;

// Samples of both sides together in a sixtieth of a second: 735 x 2 = 1470 at 44100 samples a
// second in stereo.
constexpr std::size_t SAMPLES_PER_FRAME = Mp3Stream::SAMPLE_RATE / 60 * Mp3Stream::CHANNELS;
constexpr int TONE_FRAMES = 30;
constexpr double TONE_PEAK = 0.5;

// Half a second of 100 Hz, mono: whole cycles, so that a gapless join continues the same wave.
const Bytes& tone() {
    // Encoded once in each process and then shared. The process id in the file name keeps test
    // processes that run side by side from overwriting each other's file.
    static const Bytes bytes = [] {
        const std::string path = fmt::format("{}zumlet-tone-{}.mp3", testing::TempDir(), ::getpid());
        const std::string command =
            "sox -r 44100 -n -b 16 -t wav - synth 0.5 sine 100 vol 0.5 2>/dev/null | "
            "lame --quiet -b 256 - " +
            path;
        EXPECT_EQ(std::system(command.c_str()), 0);
        Bytes encoded = readFile(path).value();
        std::filesystem::remove(path);
        return encoded;
    }();
    return bytes;
}

class MixingHost : public TestHost {
public:
    // The runtime reaches its audio through the host, so this override sends everything played
    // into a mixer that the tests can render by hand.
    AudioOutput& audio() override { return mixer; }

    Mixer mixer;
};

class SoundTest : public testing::Test {
protected:
    SoundTest() {
        for (const std::string id : {"intro", "loop"}) {
            // Both ids get the same tone, so a join of one to the other, like a join of one to
            // itself, must look like a single sine.
            host.putAsset("assets/" + id, tone());
            sound.add(id, "assets/" + id);
        }
    }

    // Steps the game and the loudspeakers together.
    void step(int frames) {
        for (int i = 0; i < frames; ++i) {
            runtime.step();
            listen(1);
        }
    }

    void listen(int frames) {
        std::vector<float> block(SAMPLES_PER_FRAME * frames);
        host.mixer.render(block);
        // The samples are interleaved, left before right.
        for (std::size_t i = 0; i < block.size(); i += 2) {
            left.push_back(block[i]);
            right.push_back(block[i + 1]);
        }
    }

    static double latestPeak(const std::vector<float>& channel) {
        // Half of a frame's samples are one side's share. A sixtieth of a second holds 1.67 cycles
        // of 100 Hz, so a crest is in it wherever it begins. At least one frame must have been
        // heard before.
        return *std::max_element(channel.end() - SAMPLES_PER_FRAME / 2, channel.end());
    }

    // How far all that was heard strays from one unbroken tone.
    double worstError() const {
        double worst = 0;
        for (std::size_t i = 0; i < left.size(); ++i) {
            const double cycles = 100.0 * static_cast<double>(i) / Mp3Stream::SAMPLE_RATE;
            // The sine starts at the first sample ever heard, so a late start counts as an error
            // too. One sample of slip costs up to 0.5 x 2 pi x 100 / 44100 = 0.007; the limit of
            // 0.02 used below thus catches a gap of three samples.
            worst = std::max(worst, std::abs(left[i] - TONE_PEAK * std::sin(2 * M_PI * cycles)));
        }
        return worst;
    }

    MixingHost host;
    Runtime runtime{host};
    SoundManager sound{runtime};
    std::vector<float> left, right;
    std::vector<std::string> ends;
    Connection ending = sound.ended.connect([this](const std::string& id) { ends.push_back(id); });
};

TEST_F(SoundTest, AnIntroLeadsIntoItsLoopAndTheLoopIntoItselfWithoutAGap) {
    const Connection player = sound.ended.connect([this](const std::string&) { sound.play("loop", 1); });
    sound.play("intro", 1, SoundManager::ONCE);
    sound.leadInto("intro", "loop");
    step(2);
    listen(7);  // The game stalls while the loudspeakers go on, so the end notice comes late.
    // 129 frames are heard in all: 30 of the intro, then 99 of the loop, which therefore joins
    // itself three times.
    step(TONE_FRAMES * 4);
    EXPECT_LT(worstError(), 0.02);
    EXPECT_THAT(ends, ElementsAre("intro"));
    EXPECT_TRUE(sound.isPlaying("loop"));
    EXPECT_FALSE(sound.isLoaded("intro"));
}

TEST_F(SoundTest, AnAnnouncedLoopLapsesWhenNobodyPlaysItOrItsIntroIsStopped) {
    for (const bool stopped : {false, true}) {
        sound.play("intro", 1, SoundManager::ONCE);
        sound.leadInto("intro", "loop");
        step(5);
        // Only the first round lets the intro run out, so the single end notice checked last also
        // shows that stopping a sound gives none.
        if (stopped) sound.stop("intro");
        step(TONE_FRAMES + 5);
        EXPECT_EQ(latestPeak(left), 0) << stopped;
        EXPECT_FALSE(sound.isLoaded("loop"));
    }
    EXPECT_THAT(ends, ElementsAre("intro"));
}

TEST_F(SoundTest, RepeatsLengthenASoundAndPlayingItAgainRestartsIt) {
    sound.preloadAll();
    sound.play("intro", 1, SoundManager::ONCE);
    step(20);
    // One repeat makes two passes, 60 frames counted from this restart. After 59 it still sounds,
    // after 61 it has ended, and the pass cut short has sent no notice of its own.
    sound.play("intro", 1, 1);
    step(TONE_FRAMES * 2 - 1);
    EXPECT_TRUE(ends.empty());
    EXPECT_NEAR(latestPeak(left), TONE_PEAK, 0.02);
    step(2);
    EXPECT_THAT(ends, ElementsAre("intro"));
    EXPECT_EQ(latestPeak(left), 0);
    EXPECT_TRUE(sound.isLoaded("intro"));
}

TEST_F(SoundTest, TwoSoundsKeepTheirOwnPanAndFade) {
    sound.play("intro", 1, SoundManager::FOREVER, -1);
    // A pan of 2 is beyond full right and must act as full right: the right side peaks at 0.5 x
    // 0.5 = 0.25, and nothing leaks to the left.
    sound.play("loop", 0.5, SoundManager::FOREVER, 2);
    sound.fade("intro", 0, 1);
    step(30);
    EXPECT_NEAR(sound.volume("intro"), 0.5, 1e-9);
    step(35);
    EXPECT_NEAR(latestPeak(left), 0, 1e-6);
    EXPECT_NEAR(latestPeak(right), TONE_PEAK / 2, 0.01);
    EXPECT_TRUE(sound.isPlaying("intro"));
}

TEST_F(SoundTest, AnUnreadableFileIsLoggedAndStillEnds) {
    int errors = 0;
    const LogCapture log([&](LogLevel, std::string_view) { ++errors; });
    host.putAsset("assets/intro", "not a sound");
    host.hideAsset("assets/loop");
    // Three plays, but two ends and two messages: an id that was never added gives no end.
    for (const char* id : {"intro", "loop", "never registered"}) sound.play(id, 1, SoundManager::ONCE);
    step(120);
    EXPECT_THAT(ends, ElementsAre("intro", "loop"));
    EXPECT_EQ(errors, 2);
}

TEST_F(SoundTest, ATruncatedFileLoopsWhatThereIs) {
    // At 256 kbit/s, 5000 bytes are about 0.16 s. The second half of the one second heard is thus
    // silent unless the piece repeats.
    host.putAsset("assets/loop", Bytes(tone().begin(), tone().begin() + 5000));
    sound.play("loop", 1);
    step(TONE_FRAMES * 2);
    EXPECT_GT(*std::max_element(left.begin() + std::ssize(left) / 2, left.end()), TONE_PEAK / 2);
}

TEST_F(SoundTest, ALoadThatOutlivesItsPurposeIsDropped) {
    sound.play("loop", 1);
    // Given up before the first step, as is the manager below, so a load that finishes during the
    // later steps must find nobody to play for.
    sound.stopAll();
    {
        SoundManager shortLived(runtime);
        shortLived.add("intro", "assets/intro");
        shortLived.play("intro", 1);
    }
    step(3);
    EXPECT_EQ(latestPeak(left), 0);
    EXPECT_FALSE(sound.isLoaded("loop"));
}

}  // namespace
}  // namespace zumlet
