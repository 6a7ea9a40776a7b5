#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>

#include "engine/gfx/Bitmap.h"

namespace zumlet {

/// How much of a picture file `measurePicture` needs.
constexpr std::size_t PICTURE_HEADER_BYTES = 2048;

/// The pixels of a PNG, JPEG or ASTC file, premultiplied. Nothing if the file is damaged. Any thread may call it.
std::optional<Bitmap> decodePicture(std::span<const std::uint8_t> file);

/// A bitmap without pixels, of the size that the file's header gives: all that a game without a screen needs.
std::optional<Bitmap> measurePicture(std::span<const std::uint8_t> file);

}  // namespace zumlet
