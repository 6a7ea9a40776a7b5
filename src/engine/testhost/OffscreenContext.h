#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/runtime/Geometry.h"

namespace zumlet {

/// A picture read back from GL: rows from the top, each pixel 0xRRGGBB.
struct Screenshot {
    PixelSize size;
    std::vector<std::uint32_t> pixels;

    std::uint32_t at(int x, int y) const { return pixels.at(static_cast<std::size_t>(y) * size.width + x); }
    bool savePng(const std::string& path) const;
    /// Nothing if the file is missing or is not a picture.
    static std::optional<Screenshot> loadPng(const std::string& path);
};

/// A current OpenGL ES 2 context that draws into memory. It needs no display and no GPU. Throws if there is none.
class OffscreenContext {
public:
    explicit OffscreenContext(PixelSize size);
    OffscreenContext(const OffscreenContext&) = delete;
    OffscreenContext& operator=(const OffscreenContext&) = delete;
    ~OffscreenContext();

    Screenshot read(int x, int y, PixelSize area) const;

private:
    PixelSize _size;
    void* _surface = nullptr;
    void* _context = nullptr;
};

}  // namespace zumlet
