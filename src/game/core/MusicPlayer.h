#pragma once

#include <set>
#include <span>
#include <string>
#include <string_view>

#include "engine/audio/SoundManager.h"

namespace zumlet {

/// Plays one song at a time, looping or once. When a song that played once ends, the queued song begins to loop. At
/// volume 0 nothing sounds, but the player remembers what should.
class MusicPlayer {
public:
    MusicPlayer(SoundManager& sound, std::span<const std::string_view> songs, double volume,
                std::string_view musicPath = "assets/audio/music/");

    /// The queued song is faded to, and the looping one goes on; any other cuts the current song.
    void playSong(std::string_view id, bool loop = true);

    /// Also at volume 0, where it plays unheard, so that its end can be waited for.
    void playSongOnceAndForced(std::string_view id);

    void nextSong(std::string_view id);
    void stop();

    /// Silences everything, effects included, until `restore` starts the current song again.
    void pause() { _sound.stopAll(); }
    void restore();

    void setVolumen(double volume);
    double getVolumen() const { return _volume; }

    const std::string& currentSong() const { return _current; }

private:
    void onSoundEnded(const std::string& id);

    SoundManager& _sound;
    double _volume;
    std::string _current;
    std::string _queued;
    std::set<std::string, std::less<>> _started;
    Connection _ended;
};

}  // namespace zumlet
