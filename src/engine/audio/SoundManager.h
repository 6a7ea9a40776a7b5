#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/audio/AudioOutput.h"
#include "engine/runtime/Signal.h"

namespace zumlet {

class Runtime;

/// Plays sounds by id. Files are read in the background; a sound that was not preloaded is in memory only while it is
/// in use. Fades and ends go by the runtime's clock, so they are the same with no audio device or an unreadable file.
/// An id that was never registered is silent.
class SoundManager {
public:
    static constexpr int ONCE = 0;
    static constexpr int FOREVER = Playback::FOREVER;

    explicit SoundManager(Runtime& runtime);
    SoundManager(const SoundManager&) = delete;
    SoundManager& operator=(const SoundManager&) = delete;
    ~SoundManager();

    /// `path` is a shipped file such as "assets/audio/boom.mp3".
    void add(std::string_view id, std::string path);

    /// Loads every sound registered so far, and keeps it loaded.
    void preloadAll();

    /// Starts a sound from its beginning. The pan is held within -1 (left) and 1 (right).
    void play(std::string_view id, double volume, int repeats = FOREVER, double pan = 0);

    /// Announces that `next` will be played, looping, on the end notice of the playing sound `id`. It then begins on
    /// the very sample at which `id` ends, and that `play` takes it over. Otherwise the announcement lapses.
    void leadInto(std::string_view id, std::string_view next);

    /// Stopping sends no end notice.
    void stop(std::string_view id);
    void stopAll();

    /// A sound that has faded to 0 goes on playing.
    void fade(std::string_view id, double volume, double seconds);

    /// Also true of a sound that is playing while its file is still on the way.
    bool isLoaded(std::string_view id) const;
    bool isPlaying(std::string_view id) const;

    /// The volume that a sound has, or had last.
    double volume(std::string_view id) const;

    /// A sound has played to its end. Sent between frames.
    Signal<const std::string& /*id*/> ended;

private:
    struct Fade {
        double from = 0;
        double to = 0;
        double start = 0;
        double seconds = 0;
    };

    struct Sound {
        std::string id;
        std::string path;
        ClipHandle clip;
        bool preloaded = false;
        bool loading = false;
        bool playing = false;
        Playback playback;
        std::optional<double> endTime;
        std::optional<Fade> fade;
    };

    /// The one announcement of `leadInto` in force.
    struct Sequence {
        Sound* leader = nullptr;
        Sound* follower = nullptr;
        bool queued = false;  ///< The output has been told.
    };

    Sound* find(std::string_view id);
    const Sound* find(std::string_view id) const;
    void load(Sound& sound);
    void onLoaded(Sound& sound, ClipHandle clip);
    void unloadIfUnused(Sound& sound);
    void start(Sound& sound);
    void stop(Sound& sound);
    void queueFollower();
    void dropSequence();
    void update();
    void advanceFade(Sound& sound);
    void finish(Sound& sound);

    Runtime& _runtime;
    AudioOutput& _output;
    std::map<std::string, Sound, std::less<>> _sounds;
    Sequence _sequence;
    /// What background loads check before they report.
    std::shared_ptr<SoundManager*> _self = std::make_shared<SoundManager*>(this);
    Connection _clock;
};

}  // namespace zumlet
