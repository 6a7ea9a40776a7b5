/*
 * Keeps the state of the registered sounds and turns it into orders for the audio output. `play`
 * starts a sound at once if its clip is in memory; otherwise `load` fetches it and `onLoaded`
 * starts it. The runtime's timer calls `update`, which moves fades on and finishes sounds whose
 * time is up. `_sequence` ties a playing sound to the one announced after it, whose clip is queued
 * in the output early so that a later `play` can take it over.
 */
#include "engine/audio/SoundManager.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/runtime/Log.h"
#include "engine/runtime/Runtime.h"

namespace zumlet {
namespace {

/// How long a sound whose file is unreadable is taken to last.
constexpr double SILENCE_SECONDS = 1;

double heldWithin(double value, double lowest, double highest) {
    // NaN compares false with everything, so `std::clamp` would let it through.
    return std::isnan(value) ? 0 : std::clamp(value, lowest, highest);
}

}  // namespace

SoundManager::SoundManager(Runtime& runtime)
    : _runtime(runtime), _output(runtime.host().audio()), _clock(runtime.timers.connect([this] { update(); })) {}

SoundManager::~SoundManager() {
    // The output is told to stop while the clips are still at hand. Once `_self` is gone too, a
    // load still under way can no longer lock it and leaves the sounds alone.
    stopAll();
}

void SoundManager::add(std::string_view id, std::string path) {
    // A second registration of an id changes nothing, so the first path stays. Map entries do not
    // move, which keeps the pointers in `_sequence` and the references held by loads valid.
    _sounds.try_emplace(std::string(id), Sound{.id = std::string(id), .path = std::move(path)});
}

void SoundManager::preloadAll() {
    for (auto& [id, sound] : _sounds) {
        sound.preloaded = true;
        load(sound);
    }
}

void SoundManager::play(std::string_view id, double volume, int repeats, double pan) {
    Sound* sound = find(id);
    if (!sound) return;
    // Set before anything else: `onLoaded` starts only sounds marked as playing, and
    // `dropSequence` below would otherwise unload the clip about to be started.
    sound->playing = true;
    sound->playback = {heldWithin(volume, 0, 1), repeats, heldWithin(pan, -1, 1)};
    sound->endTime.reset();
    sound->fade.reset();

    // The leader has ended, so the announcement has come true. Clearing `_sequence` directly, not
    // through `dropSequence`, spares the queued clip a stop.
    if (sound == _sequence.follower && !_sequence.leader->playing) {
        _sequence = {};  // Left sounding, for the output to take over.
    } else if (sound == _sequence.follower || sound == _sequence.leader) {
        // The follower was played too early, or the leader was started again, so the queued clip
        // must not come in by itself.
        dropSequence();
    }
    sound->clip ? start(*sound) : load(*sound);
}

void SoundManager::leadInto(std::string_view id, std::string_view next) {
    // Comes before the checks, so even a call that is refused cancels the former announcement.
    dropSequence();
    Sound* leader = find(id);
    Sound* follower = find(next);
    if (!leader || !follower || !leader->playing || follower->playing) return;
    _sequence = {leader, follower};
    load(*follower);
    // Does its work now if both clips are in memory; if not, `onLoaded` tries again as each
    // arrives.
    queueFollower();
}

void SoundManager::stop(std::string_view id) {
    if (Sound* sound = find(id)) stop(*sound);
}

void SoundManager::stopAll() {
    for (auto& [id, sound] : _sounds) stop(sound);
}

void SoundManager::fade(std::string_view id, double volume, double seconds) {
    Sound* sound = find(id);
    if (!sound || !sound->playing) return;
    // Starts from the present volume, so a fade begun halfway through another goes on from there
    // without a jump.
    sound->fade = Fade{sound->playback.volume, heldWithin(volume, 0, 1), _runtime.now(), seconds};
}

bool SoundManager::isLoaded(std::string_view id) const {
    const Sound* sound = find(id);
    return sound && (sound->clip || sound->playing);
}

bool SoundManager::isPlaying(std::string_view id) const {
    const Sound* sound = find(id);
    return sound && sound->playing;
}

double SoundManager::volume(std::string_view id) const {
    const Sound* sound = find(id);
    return sound ? sound->playback.volume : 0;
}

SoundManager::Sound* SoundManager::find(std::string_view id) {
    const auto found = _sounds.find(id);
    return found != _sounds.end() ? &found->second : nullptr;
}

const SoundManager::Sound* SoundManager::find(std::string_view id) const {
    const auto found = _sounds.find(id);
    return found != _sounds.end() ? &found->second : nullptr;
}

void SoundManager::load(Sound& sound) {
    // Playing a sound twice while its file is being read leads to one read and one start, with the
    // latest playback.
    if (sound.clip || sound.loading) return;
    sound.loading = true;
    const auto clip = std::make_shared<SoundClip>(SoundClip{sound.id, nullptr});
    Host& host = _runtime.host();
    host.runInBackground(
        [&host, clip, path = sound.path] {
            // On failure the stream stays null but the clip still reaches `onLoaded`, so the sound
            // keeps its time in silence.
            if (auto bytes = host.readAsset(path)) clip->stream = Mp3Stream::open(std::move(*bytes));
        },
        [self = std::weak_ptr(_self), &sound, clip] {
            if (const auto manager = self.lock()) (*manager)->onLoaded(sound, clip);
        });
}

void SoundManager::onLoaded(Sound& sound, ClipHandle clip) {
    if (!clip->stream) logError("Cannot read the sound {}", sound.path);
    if (clip->stream && clip->stream->isCutShort()) logError("The sound {} is cut short", sound.path);
    sound.loading = false;
    sound.clip = std::move(clip);
    if (sound.playing) start(sound);
    queueFollower();
    // Comes last, for a sound that was stopped while loading: nothing started it, so its clip is
    // let go here.
    unloadIfUnused(sound);
}

void SoundManager::unloadIfUnused(Sound& sound) {
    if (!sound.preloaded && !sound.playing && &sound != _sequence.follower) sound.clip.reset();
}

void SoundManager::start(Sound& sound) {
    _output.play(sound.clip, sound.playback);
    if (sound.playback.repeats < 0) return;
    const double seconds = sound.clip->stream ? sound.clip->stream->seconds() : SILENCE_SECONDS;
    // Repeats come on top of the first run: 2.5 seconds with 2 repeats end after 7.5. Adding 1.0
    // rather than 1 keeps the largest int from overflowing.
    sound.endTime = _runtime.now() + seconds * (sound.playback.repeats + 1.0);
}

void SoundManager::stop(Sound& sound) {
    if (!sound.playing) return;
    if (&sound == _sequence.leader) dropSequence();
    // There is no clip yet if the file is still loading; clearing `playing` is then enough to keep
    // `onLoaded` from starting it.
    if (sound.clip) _output.stop(sound.clip);
    sound.playing = false;
    unloadIfUnused(sound);
}

void SoundManager::queueFollower() {
    const auto [leader, follower, queued] = _sequence;
    // Either clip may be the last to arrive, so this waits for both, and `queued` keeps the order
    // from being given twice.
    if (!leader || queued || !leader->clip || !follower->clip) return;
    _output.playAfter(leader->clip, follower->clip, {leader->playback.volume, FOREVER, leader->playback.pan});
    _sequence.queued = true;
}

void SoundManager::dropSequence() {
    // Emptied first, because `unloadIfUnused` keeps the clip of whatever `_sequence` names as
    // follower.
    const Sequence dropped = std::exchange(_sequence, {});
    if (dropped.queued) _output.stop(dropped.follower->clip);
    if (dropped.follower) unloadIfUnused(*dropped.follower);
}

void SoundManager::update() {
    for (auto& [id, sound] : _sounds) {
        if (!sound.playing) continue;
        if (sound.fade) advanceFade(sound);
        // Listeners to the end notice may call back into the manager during this loop; adding to a
        // map leaves its iterators valid.
        if (sound.endTime && _runtime.now() >= *sound.endTime) finish(sound);
    }
}

void SoundManager::advanceFade(Sound& sound) {
    const Fade fade = *sound.fade;
    const double elapsed = _runtime.now() - fade.start;
    // Checked before the division, so a fade of 0 seconds goes straight to its target. From 1 to 0
    // over 2 seconds, half a second gives 0.75.
    if (elapsed >= fade.seconds) sound.fade.reset();
    sound.playback.volume = sound.fade ? std::lerp(fade.from, fade.to, elapsed / fade.seconds) : fade.to;

    if (sound.clip) _output.setVolume(sound.clip, sound.playback.volume);
    // The queued clip follows the leader's volume, so the join does not jump.
    if (&sound == _sequence.leader && _sequence.queued) {
        _output.setVolume(_sequence.follower->clip, sound.playback.volume);
    }
}

/// The output is left to play the sound out: its clock may be a little behind.
void SoundManager::finish(Sound& sound) {
    // Cleared before the notice, so that a listener's `play` of the follower finds the leader
    // ended and takes the queued clip over.
    sound.playing = false;
    unloadIfUnused(sound);
    ended.emit(sound.id);
    // If the announcement still stands, nobody took it up. A listener may instead have started the
    // leader again and announced anew; `playing` is then true and that announcement is kept.
    if (&sound == _sequence.leader && !sound.playing) dropSequence();
}

}  // namespace zumlet
