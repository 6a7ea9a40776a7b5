#pragma once

#include <mutex>
#include <span>
#include <vector>

#include "engine/audio/AudioOutput.h"

namespace zumlet {

/// Decodes and adds up the clips that are sounding. The game's thread only leaves orders; the audio device's thread
/// carries them out in `render`, so neither waits for the other's work.
class Mixer : public AudioOutput {
public:
    void play(const ClipHandle& clip, const Playback& playback) override;
    void playAfter(const ClipHandle& leader, const ClipHandle& clip, const Playback& playback) override;
    void setVolume(const ClipHandle& clip, double volume) override;
    void stop(const ClipHandle& clip) override;

    /// Fills a block with the next interleaved stereo samples, at the rate of `Mp3Stream`.
    void render(std::span<float> block);

    /// For when no device will ever call `render`: orders are dropped from now on.
    void shutDown();

private:
    struct Order {
        enum class Kind { Play, PlayAfter, SetVolume, Stop };

        Kind kind = Kind::Play;
        ClipHandle clip;
        Playback playback;
        ClipHandle leader;
    };

    struct Voice {
        ClipHandle clip;  ///< Null once it has ended.
        Playback playback;
        double gain = 0;      ///< Glides to the playback's volume, since a jump would click.
        ClipHandle leader;    ///< The clip whose end it is waiting for.
        bool queued = false;  ///< Begun by `playAfter`, and not yet taken over.
    };

    void leave(Order order);
    void carryOut(const Order& order, std::span<float> block);
    Voice* voiceOf(const ClipHandle& clip);
    void mixWithFollower(Voice& voice, std::span<float> block);
    std::size_t mix(Voice& voice, std::span<float> block);
    void cutOff(Voice& voice, std::span<float> block);

    std::mutex _mutex;
    std::vector<Order> _orders;
    bool _shutDown = false;

    // The audio thread's own.
    std::vector<Order> _taken;
    std::vector<Voice> _voices;
    std::vector<float> _decoded;
};

}  // namespace zumlet
