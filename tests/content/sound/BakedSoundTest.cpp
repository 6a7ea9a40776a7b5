/*
 * Decodes the baked MP3 files and measures their samples, so the tests judge what a player hears
 * and not what the baker meant to write. effect() turns a file into a list of stereo frames, and
 * song() does the same for the music folder. The three lists of ids drive the checks on level,
 * onset, loudness and length. jumpAtJoin() tells whether one sound can run into another without a
 * click. An id that is listed but has no readable file stops its test in effect().
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <map>

#include "bake/jobs/Files.h"
#include "bake/sound/Mastering.h"
#include "engine/audio/Mp3Stream.h"

namespace zumlet::bake {
namespace {

const std::vector<std::string> EFFECTS = {"bombReady",  "bossDie",      "bugDie0",        "bugDie1",    "bugDie2",
                                          "bugHit",     "playerStart",  "bossHit",        "bossHitB",   "enemyShot",
                                          "introSong",  "miniBossDead", "miniBossMoving", "pickEnergy", "playerDie",
                                          "playerShot", "shotHitShot",  "shotHitEnergy",  "bonusCount", "hitAlt",
                                          "boom",       "exclamation",  "hiveFalls",      "bossEscape", "spark",
                                          "powerUp",    "extralife",    "bigExplosion",   "soundbyte"};
const std::vector<std::string> LOOPS = {"tune0loop", "tune1", "tune2",     "tune3",       "tune4",   "tune5",  "tune6",
                                        "tune7",     "tune8", "bossBloop", "endingStory", "tragedy", "gameEnd"};
// The intros tune0 and bossB belong here, while the loops they lead into, tune0loop and bossBloop,
// stand in LOOPS.
const std::vector<std::string> PLAYED_ONCE = {"tune0", "bossB", "levelComplete", "gameOver"};

double secondsOf(const Sound& sound) {
    return static_cast<double>(sound.size()) / SAMPLE_RATE;
}

// The jump from one sound into the next, against the largest step between samples in the 2 ms on either side.
double jumpAtJoin(const Sound& before, const Sound& after) {
    // At 44.1 kHz, 88 frames last 2 ms. Both sounds must be at least that long, as the iterators
    // below are not checked.
    constexpr int REACH = 88;
    Sound join(before.end() - REACH, before.end());
    join.insert(join.end(), after.begin(), after.begin() + REACH);
    const auto stepTo = [&](int i) {
        return std::hypot(join[i].left - join[i - 1].left, join[i].right - join[i - 1].right);
    };
    float largest = 0;
    for (int i = 1; i < 2 * REACH; ++i) {
        // Index REACH is the first frame of the second sound, so the step to it is the join itself
        // and must not count among its neighbours.
        if (i != REACH) largest = std::max(largest, stepTo(i));
    }
    // A result of 1 means the join is as steep as the steepest step near it. Silence on both sides
    // gives 0 / 0, which is not a number and fails the callers' comparison.
    return stepTo(REACH) / largest;
}

// Reads the baked files with the game's own decoder.
Sound effect(const std::string& id) {
    const std::string file = readFile(ZUMLET_ASSETS_DIR "/audio/" + id + ".mp3");
    const auto stream = Mp3Stream::open(Bytes(file.begin(), file.end()));
    if (!stream) fail("{} is not an MP3 file", id);
    Sound sound;
    std::array<float, 4096> block;
    // The count is in floats, two to a frame, so a full block holds 2048 frames; a count of 0 ends
    // the loop.
    while (const std::size_t count = stream->read(block)) {
        for (std::size_t i = 0; i < count; i += 2) sound.push_back({block[i], block[i + 1]});
    }
    return sound;
}

Sound song(const std::string& id) {
    return effect("music/" + id);
}

TEST(BakedSound, EffectsStartAtOnceStayUnderTheCeilingAndEndInSilence) {
    for (const auto& id : EFFECTS) {
        SCOPED_TRACE(id);
        const Sound sound = effect(id);
        EXPECT_LT(peakOf(sound), gainOf(-1));
        // The onset is measured against the effect's own peak, so a quiet effect is not failed for
        // being quiet.
        EXPECT_GT(peakOf({sound.begin(), sound.begin() + framesIn(0.015)}), peakOf(sound) * gainOf(-30));
        EXPECT_LT(peakOf({sound.end() - 8, sound.end()}), gainOf(-55));
    }
}

TEST(BakedSound, SongsStayUnderTheCeilingAndAreEquallyLoud) {
    std::vector<double> loudnesses;
    for (const auto& ids : {LOOPS, PLAYED_ONCE}) {
        for (const auto& id : ids) {
            const Sound sound = song(id);
            EXPECT_LT(peakOf(sound), gainOf(-1)) << id;
            loudnesses.push_back(loudnessOf(sound));
        }
    }
    // Both groups are pooled, so a single song that stands out fails this, whether it loops or
    // not.
    EXPECT_LT(std::ranges::max(loudnesses) - std::ranges::min(loudnesses), 3);
}

TEST(BakedSound, LoopsJoinWithoutAGapOrAClick) {
    for (const auto& id : LOOPS) {
        SCOPED_TRACE(id);
        const Sound loop = song(id);
        EXPECT_GE(secondsOf(loop), 60);
        // MP3 encoders pad a sound with silence, which would be heard as a gap at each repeat;
        // sound in the first and last 100 frames shows that none is left.
        EXPECT_GT(peakOf({loop.begin(), loop.begin() + 100}), gainOf(-45));
        EXPECT_GT(peakOf({loop.end() - 100, loop.end()}), gainOf(-45));
        EXPECT_LT(jumpAtJoin(loop, loop), 1.5);
    }
}

TEST(BakedSound, IntrosEndOnTheBarLineAndRunIntoTheirLoops) {
    // Bars times beats times the seconds of a beat: 8 bars of 4 beats at 126 a minute last about
    // 15.24 s, and 4 bars at 168 about 5.71 s.
    const std::map<std::string, double> intros = {{"tune0", 8 * 4 * 60.0 / 126}, {"bossB", 4 * 4 * 60.0 / 168}};
    for (const auto& [id, seconds] : intros) {
        const Sound intro = song(id);
        // The length must match to the frame, since the loop begins where the intro ends.
        EXPECT_EQ(intro.size(), framesIn(seconds)) << id;
        EXPECT_LT(jumpAtJoin(intro, song(id + "loop")), 1.5) << id;
    }
}

TEST(BakedSound, TheGameOverSongDoesNotKeepThePlayerWaiting) {
    EXPECT_NEAR(secondsOf(song("gameOver")), 7.5, 1.5);
}

}  // namespace
}  // namespace zumlet::bake
