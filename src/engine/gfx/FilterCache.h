#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/gfx/FilterPass.h"

namespace zumlet {

/// Keeps the finished passes of filtered layers from frame to frame, so that a shadow or a glow that stands still is
/// not drawn and blurred again. A layer is known by its filter, and its kept pass is shown again while it draws just
/// what it drew last time: the same quads from the same pictures, relative to a corner that may have moved by whole
/// pixels, through the same filter. Each layer keeps surfaces of its own, and lets go of them in the first frame
/// without it. A layer that covers much of the window is drawn afresh each frame, as before.
class FilterCache {
public:
    /// The pass that the layer drew last time, moved to where it is now; null if it must be drawn again. A pass that is
    /// found for the first time is composed with `canvas`.
    const FilterPass* find(const DrawList& list, int layer, Canvas& canvas);

    /// Where to draw and prepare a layer that `find` did not have: a pool of the layer's own if it is worth keeping,
    /// otherwise `shared`.
    SurfacePool& poolFor(const DrawList& list, int layer, SurfacePool& shared);

    /// The layer's prepared pass, after `poolFor` gave it a pool of its own.
    void keep(const FilterPass& pass);

    /// Lets go of the layers that this frame did not draw.
    void endFrame();

private:
    struct BatchKey {
        std::uint64_t sheet = 0;  ///< The serial of the picture, or 0 for plain colour.
        DrawList::Material material;
        DrawList::Tint tint{};
        bool evenTint = true;
        int quads = 0;

        friend bool operator==(const BatchKey&, const BatchKey&) = default;
    };

    /// What a layer draws, relative to its corner.
    struct Content {
        Filter filter;
        double pixelsPerUnit = 1;
        double width = 0;
        double height = 0;
        std::vector<BatchKey> batches;
        std::vector<DrawList::Vertex> vertices;

        /// False for a layer that is not worth keeping or cannot be known by what it draws.
        bool read(const DrawList& list, int layer);
        bool sameAs(const Content& other) const;
    };

    struct Entry {
        const Filter* filter = nullptr;
        Content content;
        Rect bounds;
        FilterPass pass;
        SurfacePool pool;
        bool ready = false;
        int seen = 0;  ///< The frame that last drew it.
    };

    Entry* entryOf(const Filter* filter);

    std::vector<std::unique_ptr<Entry>> _entries;
    Content _read;              ///< Of the layer last looked up.
    bool _readable = false;     ///< Whether `_read` could be read.
    Entry* _drawing = nullptr;  ///< The entry whose pool `poolFor` gave out.
    FilterPass _moved;
    int _frame = 1;
};

}  // namespace zumlet
