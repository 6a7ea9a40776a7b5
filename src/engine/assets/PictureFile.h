#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "engine/gfx/Bitmap.h"
#include "engine/runtime/Geometry.h"

namespace zumlet {

/// How much of a picture file `measurePicture` needs.
constexpr std::size_t PICTURE_HEADER_BYTES = 2048;

/// The pixels of a PNG, JPEG or ASTC file, premultiplied, those of the first two in `order` (`Rgba` or `Bgra`). Nothing
/// if the file is damaged. Any thread may call it.
std::optional<Bitmap> decodePicture(std::span<const std::uint8_t> file, PixelFormat order = PixelFormat::Rgba);

/// A bitmap without pixels, of the size that the file's header gives: all that a game without a screen needs.
std::optional<Bitmap> measurePicture(std::span<const std::uint8_t> file);

/// Reads a PNG file a band of rows at a time, premultiplied, so that a large picture is never in memory whole. One
/// thread at a time may use it.
class PngBands {
public:
    /// Nothing unless the file is a PNG whose rows come in order (not an interlaced one), of a size that
    /// `decodePicture` takes and with colours that it would not convert. Takes the file only when it gives a reader.
    static std::unique_ptr<PngBands> open(std::vector<std::uint8_t>& file, PixelFormat order = PixelFormat::Rgba);
    PngBands(const PngBands&) = delete;
    PngBands& operator=(const PngBands&) = delete;
    ~PngBands();

    PixelSize size() const { return _size; }
    int rowsRead() const { return _rowsRead; }
    bool hasMore() const { return _rowsRead < _size.height; }

    /// Up to `rows` further rows, in `storage` if it is given: the last band's pixels, whose memory need not be mapped
    /// and cleared again. Nothing if the file turns out to be damaged, and nothing from then on.
    std::optional<Bitmap> next(int rows, std::vector<std::uint8_t> storage = {});

private:
    struct Reader;

    explicit PngBands(std::unique_ptr<Reader> reader, PixelSize size, PixelFormat order);

    std::unique_ptr<Reader> _reader;
    PixelSize _size;
    PixelFormat _order;
    int _rowsRead = 0;
};

}  // namespace zumlet
