#pragma once

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/AudioOutput.h"

namespace zumlet {

/// An audio output that only notes what was started. A sound that has to be loaded starts a frame after its `play`.
class SoundRecorder : public AudioOutput {
public:
    struct Entry {
        std::string id;
        Playback playback;
    };

    void play(const ClipHandle& clip, const Playback& playback) override { played.push_back({clip->id, playback}); }
    void playAfter(const ClipHandle&, const ClipHandle&, const Playback&) override {}
    void setVolume(const ClipHandle&, double) override {}
    void stop(const ClipHandle&) override {}

    int count(std::string_view id) const { return static_cast<int>(std::ranges::count(played, id, &Entry::id)); }

    std::vector<Entry> played;
};

}  // namespace zumlet
