#pragma once

#include <memory>
#include <string>

#include "engine/audio/Mp3Stream.h"

namespace zumlet {

/// A loaded sound. It sounds at most once at a time, and only the output reads its stream.
struct SoundClip {
    std::string id;
    std::unique_ptr<Mp3Stream> stream;  ///< Null when the file could not be read.
};

/// Shared with the output, which keeps a clip alive for as long as it sounds.
using ClipHandle = std::shared_ptr<SoundClip>;

struct Playback {
    static constexpr int FOREVER = -1;

    double volume = 1;
    int repeats = 0;  ///< Runs after the first.
    double pan = 0;   ///< From -1, left, to 1, right.
};

/// The host's loudspeakers. They take orders and report nothing: `SoundManager` knows by the clock when a sound ends.
class AudioOutput {
public:
    virtual ~AudioOutput() = default;

    /// Starts a clip from its beginning; but one that was queued with `playAfter` is taken over as it is.
    virtual void play(const ClipHandle& clip, const Playback& playback) = 0;

    /// Starts a clip on the sample after the last of `leader`.
    virtual void playAfter(const ClipHandle& leader, const ClipHandle& clip, const Playback& playback) = 0;

    virtual void setVolume(const ClipHandle& clip, double volume) = 0;
    virtual void stop(const ClipHandle& clip) = 0;
};

}  // namespace zumlet
