/*
 * Hands out textures for one frame at a time, reusing an old one before making a new one. Lending
 * sets an entry's idle count to 0, which bars it from a second loan until the end of the frame
 * counts it up again; entries idle too long are then freed.
 */
#include "engine/gfx/Surface.h"

#include <algorithm>

#include "engine/runtime/Convert.h"

namespace zumlet {
namespace {

constexpr int SIZE_STEP = 64;
constexpr int FRAMES_KEPT = 120;

/// A texture is cleared whole, so one much larger than needed costs more than it saves.
constexpr int MOST_OVERSIZE = 2;

// Steps of 64 let areas of slightly different size share a texture: 100 gives 128, and 0 still
// gives 64.
int roundedUp(double length) {
    return SIZE_STEP * std::max(1, truncate(std::ceil(length / SIZE_STEP)));
}

}  // namespace

PixelSize Surface::size() const {
    return texture ? texture->size() : PixelSize{truncate(area.width), truncate(area.height)};
}

Surface SurfacePool::lend(const Rect& area, double density) {
    const PixelSize wanted{roundedUp(area.width * density), roundedUp(area.height * density)};
    auto found = std::ranges::find_if(_entries, [wanted](const auto& entry) {
        const PixelSize size = entry->texture.size();
        return entry->idleFrames > 0 && size.width >= wanted.width && size.height >= wanted.height &&
               size.width * size.height <= MOST_OVERSIZE * wanted.width * wanted.height;
    });
    if (found == _entries.end()) {
        found = _entries.insert(found, std::make_unique<Entry>());
        (*found)->texture.allocate(wanted);
    }
    (*found)->idleFrames = 0;
    return {&(*found)->texture, area, density};
}

void SurfacePool::endFrame() {
    for (const auto& entry : _entries) ++entry->idleFrames;
    std::erase_if(_entries, [](const auto& entry) { return entry->idleFrames > FRAMES_KEPT; });
}

}  // namespace zumlet
