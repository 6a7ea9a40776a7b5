#include "engine/gfx/FilterCache.h"

#include <algorithm>
#include <cmath>

#include "engine/gfx/Sheet.h"

namespace zumlet {
namespace {

/// A layer that covers more of the viewport than this, as the water's or a whole stage's under its fade do, changes
/// from frame to frame: it is drawn afresh, in surfaces that it shares with the other layers of the game. So is a layer
/// of more quads than this, which would cost more to compare than keeping it is likely to save.
constexpr double MOST_SHARE = 0.25;
constexpr int MOST_QUADS = 1024;

/// Corners that lie closer than this, in pixels, draw the same pixels.
constexpr float SAME_PLACE = 1.0F / 512;

bool samePlace(const DrawList::Vertex& first, const DrawList::Vertex& second) {
    return std::abs(first.x - second.x) <= SAME_PLACE && std::abs(first.y - second.y) <= SAME_PLACE &&
           first.u == second.u && first.v == second.v && first.tint == second.tint;
}

}  // namespace

bool FilterCache::Content::read(const DrawList& list, int index) {
    const DrawList::Layer& layer = list.layers()[index];
    const Rect& viewport = list.viewport();
    if (layer.bounds.width * layer.bounds.height > MOST_SHARE * viewport.width * viewport.height) return false;
    filter = *layer.filter;
    pixelsPerUnit = list.pixelsPerUnit();
    width = layer.bounds.width;
    height = layer.bounds.height;
    batches.clear();
    vertices.clear();
    const Point corner{layer.bounds.x, layer.bounds.y};
    for (const auto& batch : list.batches().subspan(layer.firstBatch)) {
        if (batch.layer != index) continue;
        // A layer within is drawn afresh each frame; and a picture that has not reached the GPU yet will show later.
        if (batch.shownLayer != 0) return false;
        Sheet* sheet = batch.material.sheet;
        if (sheet && !sheet->onGpu()) return false;
        BatchKey& key = batches.emplace_back(BatchKey{.sheet = sheet ? sheet->serial() : 0,
                                                      .material = batch.material,
                                                      .tint = batch.tint,
                                                      .evenTint = batch.evenTint});
        key.material.sheet = nullptr;
        const Rect clip = intersection(batch.material.clip, layer.bounds);
        key.material.clip = {clip.x - corner.x, clip.y - corner.y, clip.width, clip.height};
        for (int quad = batch.firstQuad; quad >= 0; quad = list.quads()[quad].next) {
            if (std::ssize(vertices) >= 4 * MOST_QUADS) return false;
            ++key.quads;
            for (DrawList::Vertex vertex : list.quads()[quad].corners) {
                vertex.x = static_cast<float>(vertex.x - corner.x);
                vertex.y = static_cast<float>(vertex.y - corner.y);
                vertices.push_back(vertex);
            }
        }
    }
    return true;
}

bool FilterCache::Content::sameAs(const Content& other) const {
    return filter == other.filter && pixelsPerUnit == other.pixelsPerUnit && width == other.width &&
           height == other.height && batches == other.batches &&
           std::ranges::equal(vertices, other.vertices, samePlace);
}

FilterCache::Entry* FilterCache::entryOf(const Filter* filter) {
    const auto found = std::ranges::find(_entries, filter, &Entry::filter);
    return found == _entries.end() ? nullptr : found->get();
}

const FilterPass* FilterCache::find(const DrawList& list, int layer, Canvas& canvas) {
    _readable = _read.read(list, layer);
    _drawing = nullptr;
    Entry* entry = entryOf(list.layers()[layer].filter);
    if (!_readable || !entry || !entry->ready || entry->seen == _frame || !entry->content.sameAs(_read)) return nullptr;
    entry->seen = _frame;
    entry->pass.compose(canvas, entry->pool);
    const Rect& bounds = list.layers()[layer].bounds;
    _moved = entry->pass.movedBy({bounds.x - entry->bounds.x, bounds.y - entry->bounds.y});
    return &_moved;
}

SurfacePool& FilterCache::poolFor(const DrawList& list, int layer, SurfacePool& shared) {
    const Filter* filter = list.layers()[layer].filter;
    Entry* entry = entryOf(filter);
    // The same filter twice in a frame could only be kept once.
    if (!_readable || (entry && entry->seen == _frame)) return shared;
    if (!entry) {
        entry = _entries.emplace_back(std::make_unique<Entry>()).get();
        entry->filter = filter;
    }
    std::swap(entry->content, _read);
    entry->bounds = list.layers()[layer].bounds;
    entry->ready = false;
    entry->seen = _frame;
    entry->pool.endFrame();  // What it drew last time can be drawn over.
    _drawing = entry;
    return entry->pool;
}

void FilterCache::keep(const FilterPass& pass) {
    if (!_drawing) return;
    _drawing->pass = pass;
    _drawing->ready = true;
    _drawing = nullptr;
}

void FilterCache::endFrame() {
    std::erase_if(_entries, [this](const auto& entry) { return entry->seen != _frame; });
    ++_frame;
}

}  // namespace zumlet
