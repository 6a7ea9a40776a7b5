/*
 * Runs the music player against a real `SoundManager` on a test host, stepping the runtime until
 * songs end. The player keeps the current song, the queued one and the volume; the sound manager
 * reports what is audible, and its end signal moves the queue on.
 */
#include "game/core/MusicPlayer.h"

#include <gtest/gtest.h>

#include "engine/runtime/Runtime.h"
#include "engine/testhost/TestHost.h"

namespace zumlet {
namespace {

constexpr std::string_view SONGS[] = {"tune0", "tune0loop", "gameOver"};

struct Music : testing::Test {
    // Steps until the song stops, or for at most 60 * 200 = 12000 steps. A looping song therefore
    // comes back from here still playing, which is how the first test tells a loop from a single
    // run.
    void playOut(std::string_view id) {
        constexpr int LONGER_THAN_ANY_SONG = 60 * 200;
        for (int i = 0; i < LONGER_THAN_ANY_SONG && sound.isPlaying(id); ++i) runtime.step();
    }

    // Each member takes a reference to an earlier one, so the order of declaration must stay:
    // host, runtime, sound, player.
    TestHost host;
    Runtime runtime{host};
    SoundManager sound{runtime};
    MusicPlayer player{sound, SONGS, 0.25};
};

TEST_F(Music, TheQueuedSongLoopsAfterTheIntroEvenAcrossAPause) {
    player.playSong("tune0", false);
    player.nextSong("tune0loop");
    player.pause();
    EXPECT_FALSE(sound.isPlaying("tune0"));
    player.restore();
    EXPECT_TRUE(sound.isPlaying("tune0"));
    playOut("tune0");
    playOut("tune0loop");
    EXPECT_TRUE(sound.isPlaying("tune0loop"));

    const int starts = host.sounds.count("tune0loop");
    // Asking for the song that is already running must not start it again, hence the unchanged
    // count.
    player.playSong("tune0loop");
    runtime.step();
    EXPECT_EQ(host.sounds.count("tune0loop"), starts);
}

TEST_F(Music, AtVolumeZeroOnlyAForcedSongRunsAndTheRestIsRemembered) {
    player.setVolumen(0);
    std::string ended;
    const auto listening = sound.ended.connect([&](const std::string& id) { ended = id; });
    player.playSongOnceAndForced("gameOver");
    playOut("gameOver");
    EXPECT_EQ(ended, "gameOver");
    EXPECT_EQ(player.getVolumen(), 0);

    // At volume 0 the request is only remembered; raising the volume starts the song without a
    // second `playSong`.
    player.playSong("tune0loop");
    EXPECT_FALSE(sound.isPlaying("tune0loop"));
    player.setVolumen(0.5);
    EXPECT_TRUE(sound.isPlaying("tune0loop"));
}

TEST_F(Music, OnlyTheEndOfASongStartsTheQueueAndTheSliderReplaysASongThatEnded) {
    sound.add("boom", "assets/audio/boom.mp3");
    player.playSong("tune0", false);
    player.nextSong("tune0loop");
    sound.play("boom", 1, SoundManager::ONCE);
    playOut("boom");
    EXPECT_FALSE(sound.isPlaying("tune0loop")) << "an effect's end";

    player.playSong("gameOver", false);
    playOut("gameOver");
    player.setVolumen(0.2);
    EXPECT_TRUE(sound.isPlaying("gameOver"));
}

}  // namespace
}  // namespace zumlet
