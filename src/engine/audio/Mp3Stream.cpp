/*
 * Feeds an MP3 held in memory to mpg123 through two callbacks and gives back interleaved float
 * samples. `open` hands out a stream only if `readHeader` has set up the decoder, found a format
 * and measured a length above zero. Both callbacks work on `_offset`, the place in the compressed
 * bytes, while `read` and `rewind` move the decoder's own place in the sound.
 */
#include "engine/audio/Mp3Stream.h"

#include <mpg123.h>

#include <algorithm>
#include <cstdio>

namespace zumlet {

std::unique_ptr<Mp3Stream> Mp3Stream::open(Bytes bytes) {
    std::unique_ptr<Mp3Stream> stream(new Mp3Stream(std::move(bytes)));
    return stream->readHeader() ? std::move(stream) : nullptr;
}

Mp3Stream::Mp3Stream(Bytes bytes) : _bytes(std::move(bytes)), _decoder(mpg123_new(nullptr, nullptr)) {}

Mp3Stream::~Mp3Stream() {
    mpg123_delete(_decoder);
}

bool Mp3Stream::readHeader() {
    if (!_decoder) return false;
    mpg123_param(_decoder, MPG123_ADD_FLAGS, MPG123_QUIET | MPG123_GAPLESS | MPG123_FORCE_STEREO, 0);
    // Clears the formats mpg123 would accept, so the single one allowed next is what it must
    // convert to. `read` counts on that layout.
    mpg123_format_none(_decoder);
    mpg123_format(_decoder, SAMPLE_RATE, MPG123_STEREO, MPG123_ENC_FLOAT_32);

    const auto readBytes = [](void* self, void* into, std::size_t count) -> mpg123_ssize_t {
        auto& stream = *static_cast<Mp3Stream*>(self);
        // Near the end this copies less: with 10 bytes left and 4096 asked for, it gives 10, then
        // 0, which mpg123 takes as the end.
        const std::size_t copied = std::min(count, stream._bytes.size() - stream._offset);
        std::copy_n(stream._bytes.data() + stream._offset, copied, static_cast<std::uint8_t*>(into));
        stream._offset += copied;
        return static_cast<mpg123_ssize_t>(copied);
    };
    const auto seekBytes = [](void* self, off_t distance, int origin) -> off_t {
        auto& stream = *static_cast<Mp3Stream*>(self);
        const auto size = static_cast<off_t>(stream._bytes.size());
        const off_t from = origin == SEEK_SET ? 0 : origin == SEEK_END ? size : static_cast<off_t>(stream._offset);
        const off_t target = from + distance;
        if (target < 0 || target > size) return -1;
        stream._offset = static_cast<std::size_t>(target);
        return target;
    };
    mpg123_replace_reader_handle(_decoder, readBytes, seekBytes, nullptr);
    // The decoder keeps this address for its callbacks, so the object must stay where it is while
    // the decoder lives.
    if (mpg123_open_handle(_decoder, this) != MPG123_OK) return false;
    if (mpg123_getformat(_decoder, nullptr, nullptr, nullptr) != MPG123_OK) return false;

    // A file that was cut short still declares its whole length; only counting its frames tells.
    const off_t declared = mpg123_length(_decoder);
    mpg123_scan(_decoder);
    const off_t counted = mpg123_length(_decoder);
    _cutShort = counted < declared;
    // The length counts stereo pairs, not floats: 88200 gives 2 seconds. An error from mpg123 is
    // negative, so it is turned away below like an empty file.
    _seconds = static_cast<double>(counted) / SAMPLE_RATE;
    return _seconds > 0;
}

std::size_t Mp3Stream::read(std::span<float> samples) {
    std::size_t filled = 0;
    int status = MPG123_OK;
    // A notice of a new format can come without samples and is not the end, so the loop goes on.
    while (filled < samples.size() && (status == MPG123_OK || status == MPG123_NEW_FORMAT)) {
        const std::span<float> rest = samples.subspan(filled);
        std::size_t bytes = 0;
        status = mpg123_read(_decoder, rest.data(), rest.size_bytes(), &bytes);
        filled += bytes / sizeof(float);
    }
    return filled;
}

void Mp3Stream::rewind() {
    mpg123_seek(_decoder, 0, SEEK_SET);
}

}  // namespace zumlet
