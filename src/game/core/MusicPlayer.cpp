/*
 * Decides which song should sound and passes play, fade and stop requests to the sound manager. A
 * looping song is its own successor, with `_queued` equal to `_current`, while a song played once
 * has an empty queue until nextSong fills it. The end of a song comes back through onSoundEnded,
 * which may start the queued one.
 */
#include "game/core/MusicPlayer.h"

#include <fmt/core.h>

namespace zumlet {
namespace {

constexpr double CROSSFADE_SECONDS = 1;
constexpr double VOLUME_FADE_SECONDS = 0.25;
constexpr double BARELY_AUDIBLE = 0.01;

}  // namespace

MusicPlayer::MusicPlayer(SoundManager& sound, std::span<const std::string_view> songs, double volume,
                         std::string_view musicPath)
    : _sound(sound), _volume(volume), _ended(sound.ended.connect([this](const std::string& id) { onSoundEnded(id); })) {
    for (const std::string_view song : songs) _sound.add(song, fmt::format("{}{}.mp3", musicPath, song));
}

void MusicPlayer::playSong(std::string_view id, bool loop) {
    const std::string song(id);  // `id` may be one of the members that change below.
    if (song != _queued) stop();
    if (_volume > 0 && !song.empty()) {
        _started.insert(song);
        if (!_current.empty()) _sound.fade(_current, 0, CROSSFADE_SECONDS);
        if (_sound.isPlaying(song)) {
            _sound.fade(song, _volume, CROSSFADE_SECONDS);
        } else {
            _sound.play(song, _volume, loop ? SoundManager::FOREVER : SoundManager::ONCE);
        }
    }
    _queued = loop ? song : "";
    _current = song;
}

void MusicPlayer::playSongOnceAndForced(std::string_view id) {
    const bool silent = _volume <= 0;
    // playSong starts nothing at volume 0, so a tiny volume gets the song past that test before
    // setVolumen takes it down again.
    if (silent) _volume = BARELY_AUDIBLE;
    playSong(id, false);
    if (silent) setVolumen(0);
}

// Call this after playSong, which overwrites the queue.
void MusicPlayer::nextSong(std::string_view id) {
    _queued = id;
    if (_queued != _current) _sound.leadInto(_current, _queued);
}

void MusicPlayer::stop() {
    _sound.stop(_current);
    _started.erase(_current);
    _current.clear();
    _queued.clear();
}

void MusicPlayer::restore() {
    if (_current == _queued) {
        playSong(_current);
        return;
    }
    // playSong empties the queue, so it is kept here and put back afterwards.
    const std::string queued = _queued;
    playSong(_current, false);
    if (!queued.empty()) nextSong(queued);
}

void MusicPlayer::setVolumen(double volume) {
    _volume = volume;
    if (_sound.isPlaying(_current)) {
        _sound.fade(_current, volume, VOLUME_FADE_SECONDS);
    } else {
        restore();
    }
}

void MusicPlayer::onSoundEnded(const std::string& id) {
    // Effects and songs cut by `stop` are not in `_started`, so their ends are ignored.
    if (_started.erase(id) == 0) return;
    // A song faded to 0 has already given way to another, and its end must not start the queue
    // again.
    const bool fadedOut = _sound.volume(id) == 0;
    if (!fadedOut && !_queued.empty()) playSong(_queued);
}

}  // namespace zumlet
