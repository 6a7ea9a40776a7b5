/*
 * Mixes playing clips into blocks of interleaved stereo samples. Calls such as `play` and `stop`
 * only leave an order under the mutex; `render` takes all waiting orders in one swap and carries
 * them out in turn before it mixes, so voices and their streams are used only inside `render`,
 * without the lock. A voice with a leader stays silent until that leader runs out, then fills the
 * rest of the same block.
 */
#include "engine/audio/Mixer.h"

#include <algorithm>

namespace zumlet {
namespace {

/// A sound that is stopped dies away over this many samples, about 3 ms, instead of clicking.
constexpr std::size_t CUT_OFF_SAMPLES = 128 * Mp3Stream::CHANNELS;

/// Decodes as much of `samples` as the remaining runs give.
std::size_t decode(Mp3Stream& stream, int& repeats, std::span<float> samples) {
    std::size_t filled = stream.read(samples);
    while (filled < samples.size() && repeats != 0) {
        // A negative count, such as `FOREVER`, is never used up. With 2 the stream is rewound
        // twice, so it sounds three times.
        if (repeats > 0) --repeats;
        stream.rewind();
        const std::size_t more = stream.read(samples.subspan(filled));
        // A stream that gives nothing even after a rewind would otherwise keep an endless sound in
        // this loop for good.
        if (more == 0) break;
        filled += more;
    }
    return filled;
}

}  // namespace

void Mixer::play(const ClipHandle& clip, const Playback& playback) {
    leave({Order::Kind::Play, clip, playback, nullptr});
}

void Mixer::playAfter(const ClipHandle& leader, const ClipHandle& clip, const Playback& playback) {
    leave({Order::Kind::PlayAfter, clip, playback, leader});
}

void Mixer::setVolume(const ClipHandle& clip, double volume) {
    leave({Order::Kind::SetVolume, clip, {volume}, nullptr});
}

void Mixer::stop(const ClipHandle& clip) {
    leave({Order::Kind::Stop, clip, {}, nullptr});
}

void Mixer::shutDown() {
    const std::lock_guard lock(_mutex);
    _shutDown = true;
    _orders.clear();
}

void Mixer::leave(Order order) {
    const std::lock_guard lock(_mutex);
    if (!_shutDown && order.clip->stream) _orders.push_back(std::move(order));
}

void Mixer::render(std::span<float> block) {
    std::ranges::fill(block, 0.0F);
    {
        const std::lock_guard lock(_mutex);
        _taken.swap(_orders);
    }
    for (const Order& order : _taken) carryOut(order, block);
    _taken.clear();

    for (Voice& voice : _voices) {
        // The leader was stopped by an order above or was not sounding at all, so its follower
        // starts with this block.
        if (voice.leader && !voiceOf(voice.leader)) voice.leader.reset();
    }
    // Newest first: a follower is passed over while it waits, and then mixed by its leader, which is always older.
    for (auto voice = _voices.rbegin(); voice != _voices.rend(); ++voice) {
        if (voice->clip && !voice->leader) mixWithFollower(*voice, block);
    }
    std::erase_if(_voices, [](const Voice& voice) { return !voice.clip; });
    for (float& sample : block) sample = std::clamp(sample, -1.0F, 1.0F);
}

void Mixer::carryOut(const Order& order, std::span<float> block) {
    Voice* voice = voiceOf(order.clip);
    if (order.kind == Order::Kind::SetVolume) {
        if (voice) voice->playback.volume = order.playback.volume;
        return;
    }
    if (order.kind == Order::Kind::Play && voice && voice->queued) {
        voice->playback = order.playback;
        voice->queued = false;
        return;
    }
    if (voice) cutOff(*voice, block);
    if (order.kind == Order::Kind::Stop) return;
    // Must follow the cut-off, which still reads the fading tail from this same stream.
    order.clip->stream->rewind();
    _voices.push_back({order.clip, order.playback, order.playback.volume, order.leader, order.leader != nullptr});
}

Mixer::Voice* Mixer::voiceOf(const ClipHandle& clip) {
    const auto found = std::ranges::find(_voices, clip, &Voice::clip);
    return found != _voices.end() ? &*found : nullptr;
}

void Mixer::mixWithFollower(Voice& voice, std::span<float> block) {
    const std::size_t filled = mix(voice, block);
    if (filled == block.size()) return;
    const auto follower = std::ranges::find_if(
        _voices, [&voice](const Voice& other) { return other.clip && other.leader == voice.clip; });
    voice.clip.reset();
    if (follower == _voices.end()) return;
    follower->leader.reset();
    // Carries on from the loudness the leader had reached and glides to the follower's own volume,
    // so the seam has no jump in gain.
    follower->gain = voice.gain;
    mixWithFollower(*follower, block.subspan(filled));
}

std::size_t Mixer::mix(Voice& voice, std::span<float> block) {
    _decoded.resize(block.size());
    const std::size_t filled = decode(*voice.clip->stream, voice.playback.repeats, _decoded);

    // Panning only turns down the far side: at 0.5 the left plays at half and the right in full.
    const double left = std::min(1.0, 1 - voice.playback.pan);
    const double right = std::min(1.0, 1 + voice.playback.pan);
    // The step in gain per stereo frame that reaches the asked volume at the block's end: from 1
    // to 0 over 128 frames it is -1/128.
    const double glide = (voice.playback.volume - voice.gain) * Mp3Stream::CHANNELS / static_cast<double>(block.size());
    for (std::size_t i = 0; i + 1 < filled; i += Mp3Stream::CHANNELS) {
        voice.gain += glide;
        block[i] += static_cast<float>(_decoded[i] * voice.gain * left);
        block[i + 1] += static_cast<float>(_decoded[i + 1] * voice.gain * right);
    }
    return filled;
}

void Mixer::cutOff(Voice& voice, std::span<float> block) {
    voice.playback.volume = 0;
    // A voice still waiting for its leader has made no sound, so it has nothing to fade.
    if (!voice.leader) mix(voice, block.first(std::min(block.size(), CUT_OFF_SAMPLES)));
    voice = {};
}

}  // namespace zumlet
