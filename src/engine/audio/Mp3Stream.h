#pragma once

#include <memory>
#include <span>

#include "engine/runtime/Host.h"

struct mpg123_handle_struct;

namespace zumlet {

/// An MP3 file in memory, decoded a piece at a time, so a song costs only its compressed size. The encoder's delay and
/// padding are dropped, which is what lets a loop join on the exact sample.
class Mp3Stream {
public:
    static constexpr int SAMPLE_RATE = 44100;
    static constexpr int CHANNELS = 2;

    /// Null when the bytes are not an MP3 file.
    static std::unique_ptr<Mp3Stream> open(Bytes bytes);

    Mp3Stream(const Mp3Stream&) = delete;
    Mp3Stream& operator=(const Mp3Stream&) = delete;
    ~Mp3Stream();

    double seconds() const { return _seconds; }
    bool isCutShort() const { return _cutShort; }

    /// Decodes interleaved stereo samples and returns how many; fewer than asked for means the end.
    std::size_t read(std::span<float> samples);
    void rewind();

private:
    explicit Mp3Stream(Bytes bytes);
    bool readHeader();

    Bytes _bytes;
    std::size_t _offset = 0;
    mpg123_handle_struct* _decoder;
    double _seconds = 0;
    bool _cutShort = false;
};

}  // namespace zumlet
