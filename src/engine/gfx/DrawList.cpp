/*
 * Turns textures and rectangles into quads in window pixels, drops those outside the clip, and
 * files the rest into batches, of which a later one is taken to lie on top. Textures with pieces
 * are split on the way, and each quad then passes through addQuad, which picks its material and
 * the rule for large or small quads. Quads, batches and layers refer to each other by index within
 * one frame, so begin must come first, and each beginLayer needs its endLayer.
 */
#include "engine/gfx/DrawList.h"

#include <algorithm>
#include <cmath>

#include "engine/gfx/Sheet.h"
#include "engine/runtime/Convert.h"

namespace zumlet {
namespace {

/// Filling this share of the viewport costs more than a draw call, so such a quad gets the cheapest state for itself.
constexpr double LARGE_SHARE = 0.04;

/// A texture drawn over less of the viewport than this is drawn whole, even if it has pieces.
constexpr double PIECES_SHARE = 0.01;

/// In pixels: a software renderer works in tiles of 64, so only a quad twice as large is sure to cover one.
constexpr double SOLID_SIDE = 128;

// Alpha above 1 counts as 1, and the colour is scaled along with the opacity. Each product is
// rounded to the nearest byte: 0xFF8000 at alpha 0.5 gives 128, 64, 0 and 128.
DrawList::Tint tintOf(Color color, double alpha) {
    const double opacity = std::min(alpha, 1.0);
    const auto part = [opacity](int value) { return static_cast<std::uint8_t>(truncate(value * opacity + 0.5)); };
    return {part(redOf(color)), part(greenOf(color)), part(blueOf(color)), part(255)};
}

// A quarter of a pixel may be missing on each side, so an area that starts at 0.2 still covers one
// that starts at 0.
bool covers(const Rect& outer, const Rect& inner) {
    constexpr double SLACK = 0.25;
    return outer.left() <= inner.left() + SLACK && outer.top() <= inner.top() + SLACK &&
           outer.right() >= inner.right() - SLACK && outer.bottom() >= inner.bottom() - SLACK;
}

Rect wholePixelsAround(const Rect& rect, double margin) {
    const double left = std::floor(rect.left() - margin);
    const double top = std::floor(rect.top() - margin);
    return {left, top, std::ceil(rect.right() + margin) - left, std::ceil(rect.bottom() + margin) - top};
}

}  // namespace

DrawList::Quad DrawList::Quad::of(const Rect& area, const Transform& transform, const Rect& source, Tint tint) {
    const auto corner = [&](double x, double y, double u, double v) {
        const Point at = transform.apply(Point{x, y});
        return Vertex{static_cast<float>(at.x), static_cast<float>(at.y), static_cast<float>(u), static_cast<float>(v),
                      tint};
    };
    return {{corner(area.left(), area.top(), source.left(), source.top()),
             corner(area.right(), area.top(), source.right(), source.top()),
             corner(area.right(), area.bottom(), source.right(), source.bottom()),
             corner(area.left(), area.bottom(), source.left(), source.bottom())}};
}

std::optional<Rect> DrawList::Quad::uprightArea() const {
    const auto& [topLeft, topRight, bottomRight, bottomLeft] = corners;
    // The corners are compared exactly, so the slightest tilt gives none, and so does a quarter
    // turn, whose top corners differ in y.
    if (topLeft.y != topRight.y || bottomLeft.y != bottomRight.y || topLeft.x != bottomLeft.x ||
        topRight.x != bottomRight.x) {
        return std::nullopt;
    }
    // Worked out in doubles, in which the far edges come out exactly where the corners are.
    const auto between = [](float from, float to) { return std::abs(static_cast<double>(to) - from); };
    return Rect{std::min(topLeft.x, topRight.x), std::min(topLeft.y, bottomLeft.y), between(topLeft.x, topRight.x),
                between(topLeft.y, bottomLeft.y)};
}

DrawList::Quad DrawList::Quad::part(const Rect& area) const {
    const Vertex& origin = corners[0];
    const Vertex& across = corners[1];
    const Vertex& down = corners[3];
    // Along each axis, the picture is read in proportion to the distance from the first corner.
    const auto onto = [](double at, float from, float to, float fromRead, float toRead) {
        return static_cast<float>(fromRead + (at - from) / (to - from) * (toRead - fromRead));
    };
    Quad piece = *this;
    for (Vertex& corner : piece.corners) {
        // A corner goes to the side of the area that matches its own, also when mirrored: with x
        // from 100 to 0 and u from 0 to 1, an area from 25 to 75 moves the first corner to 75 and
        // its u to 0.25.
        const double x = corner.x == std::min(origin.x, across.x) ? area.left() : area.right();
        const double y = corner.y == std::min(origin.y, down.y) ? area.top() : area.bottom();
        if (x != corner.x) {
            corner.u = onto(x, origin.x, across.x, origin.u, across.u);
            corner.x = static_cast<float>(x);
        }
        if (y != corner.y) {
            corner.v = onto(y, origin.y, down.y, origin.v, down.v);
            corner.y = static_cast<float>(y);
        }
    }
    return piece;
}

void DrawList::begin(const Rect& viewport, double pixelsPerUnit) {
    _quads.clear();
    _batches.clear();
    _layers.assign(1, Layer{.bounds = viewport});
    _layer = 0;
    _viewport = _clip = viewport;
    _pixelsPerUnit = pixelsPerUnit;
    // Batch numbers start again from 0, so the last frame's entries would point past the new
    // batches.
    _topBatch = {};
    _lowestOpenBatch = 0;
}

void DrawList::addTexture(const Texture& texture, const DrawState& state, Color color) {
    const auto* placement = texture.placement();
    if (!placement) return;
    if (placement->pieces.empty()) return addQuad(placement, placement->source, placement->content, state, color);
    addStored(*placement, placement->content, {}, state, color);
}

void DrawList::addTexturePart(const Texture& texture, const Rect& part, const Rect& area, const DrawState& state,
                              Color color) {
    const auto* placement = texture.placement();
    if (!placement) return;
    const Rect stored = intersection(part, placement->content);
    if (stored.width <= 0 || stored.height <= 0) return;
    // The mapping is that of the whole part, not of what is stored, so that the rest keeps its
    // place: with 0 to 100 stretched over 0 to 200, content that starts at 20 lands at 40.
    addStored(*placement, stored, mapping(part, area), state, color);
}

void DrawList::addStored(const Texture::Placement& texture, const Rect& stored, const Transform& toArea,
                         const DrawState& state, Color color) {
    const Transform toSource = mapping(texture.content, texture.source);
    const Rect area = toArea.apply(stored);
    if (texture.pieces.empty()) return addQuad(&texture, toSource.apply(stored), area, state, color);
    const Rect shown = intersection(state.transform.apply(area), _clip);
    if (shown.width * shown.height < PIECES_SHARE * _viewport.width * _viewport.height) {
        return addQuad(&texture, toSource.apply(stored), area, state, color);
    }
    // The pieces of a large picture keep its tint even, as the picture would.
    const bool large = shown.width * shown.height > LARGE_SHARE * _viewport.width * _viewport.height;
    for (const TexturePiece& piece : texture.pieces) {
        const Rect part = intersection(piece.of(texture.content), stored);
        if (part.width > 0 && part.height > 0) {
            addQuad(&texture, toSource.apply(part), toArea.apply(part), state, color, piece.opaque, large);
        }
    }
}

void DrawList::addRectangle(const Rect& area, const DrawState& state, Color color) {
    addQuad(nullptr, {}, area, state, color);
}

void DrawList::addQuad(const Texture::Placement* texture, const Rect& source, const Rect& area, const DrawState& state,
                       Color color, bool solid, bool wholeIsLarge) {
    const Transform& transform = state.transform;
    const Rect box = transform.apply(area);
    if (!box.intersects(_clip) || (texture && texture->sheet->isDisposed())) return;
    const Rect shown = intersection(box, _clip);
    const Tint tint = tintOf(color, state.alpha);
    if (shown.width <= 0 || shown.height <= 0 || state.alpha <= 0 || tint[3] == 0) return;

    const bool large = wholeIsLarge || shown.width * shown.height > LARGE_SHARE * _viewport.width * _viewport.height;
    // A solid piece pays for a batch of its own once it is part of a large picture or can hide a tile by itself; in a
    // filtered layer, whatever its size, as the layer is then shown opaque there too (the water's last tile, which
    // the screen's edge cuts narrow).
    const bool hides = large || _layer != 0 || (solid && shown.width >= SOLID_SIDE && shown.height >= SOLID_SIDE);
    // A quad that hides too little is not marked opaque, and so can share a batch with blended
    // ones. Plain colour is smooth whatever the state says, so that setting does not split
    // rectangles into more batches.
    const Material material{.sheet = texture ? texture->sheet.get() : nullptr,
                            .blendMode = state.blendMode,
                            .opaque = hides && tint[3] == 255 && state.blendMode == BlendMode::Normal &&
                                      (!texture || texture->opaque || solid),
                            .smooth = !texture || state.smooth || texture->alwaysSmooth,
                            .clip = _clip};
    // Once a quad fills the viewport, the layer's earlier batches need not be drawn. Moving the
    // lowest open batch to the end keeps the quad itself out of them: with 7 batches so far, it
    // starts number 7, the layer's new first. A turned quad does not count, as its box is larger
    // than itself.
    if (material.opaque && transform.isUpright() && covers(shown, _viewport)) {
        _layers[_layer].covered = true;
        _layers[_layer].firstBatch = _lowestOpenBatch = static_cast<int>(_batches.size());
    }

    const int batch = large ? batchForLarge(material, tint) : batchForSmall(material, tint, shown);
    append(batch, Quad::of(area, transform, source, tint));
    include(shown);
}

// Quads of one batch may lie apart in the list, so each names the next by index, which stays good
// when the vector grows. If quads 5 and 8 enter an empty batch, quad 5 points to 8 and lastQuad is
// 8.
void DrawList::append(int batch, const Quad& quad) {
    int& last = _batches[batch].lastQuad;
    const int index = static_cast<int>(_quads.size());
    (last < 0 ? _batches[batch].firstQuad : _quads[last].next) = index;
    last = index;
    _quads.push_back(quad);
}

// Looks at the last batch alone. Raising the lowest open batch to the result keeps whatever
// follows from going under this quad, so the many cells that it covers need not be marked.
int DrawList::batchForLarge(const Material& material, Tint tint) {
    const int last = static_cast<int>(_batches.size()) - 1;
    const bool joins = last >= _lowestOpenBatch && _batches[last].material == material && _batches[last].evenTint &&
                       _batches[last].tint == tint;
    _lowestOpenBatch = joins ? last : newBatch(material, tint);
    _batches.back().large = true;
    return _lowestOpenBatch;
}

// Starts at the topmost batch under the box and goes up to the first that accepts the quad, so it
// is drawn over all that it may overlap. With materials A, B and A in batches 0 to 2, all open, an
// A quad over cells last touched by batch 1 joins batch 2; over cells last touched by batch 0, it
// joins batch 0.
int DrawList::batchForSmall(const Material& material, Tint tint, const Rect& box) {
    const Cells cells = cellsUnder(box);
    int index = _lowestOpenBatch;
    for (int row = cells.top; row <= cells.bottom; ++row) {
        for (int column = cells.left; column <= cells.right; ++column) index = std::max(index, _topBatch[row][column]);
    }

    const auto accepts = [&](const Batch& batch) {
        return batch.material == material && (!batch.large || batch.tint == tint);
    };
    const int count = static_cast<int>(_batches.size());
    while (index < count && !accepts(_batches[index])) ++index;
    if (index == count) newBatch(material, tint);
    if (_batches[index].tint != tint) _batches[index].evenTint = false;

    for (int row = cells.top; row <= cells.bottom; ++row) {
        for (int column = cells.left; column <= cells.right; ++column) _topBatch[row][column] = index;
    }
    return index;
}

int DrawList::newBatch(const Material& material, Tint tint) {
    _batches.push_back({.material = material, .layer = _layer, .tint = tint});
    return static_cast<int>(_batches.size()) - 1;
}

DrawList::Cells DrawList::cellsUnder(const Rect& box) const {
    const double perPixelX = GRID_COLUMNS / _viewport.width;
    const double perPixelY = GRID_ROWS / _viewport.height;
    const auto column = [&](double x) {
        // The far edge would fall one past the grid: in a viewport 1280 wide a cell is 20 pixels,
        // and 1280 from the left gives 64, which is held to 63.
        return std::clamp(truncate((x - _viewport.x) * perPixelX), 0, GRID_COLUMNS - 1);
    };
    const auto row = [&](double y) { return std::clamp(truncate((y - _viewport.y) * perPixelY), 0, GRID_ROWS - 1); };
    return {column(box.left()), row(box.top()), column(box.right()), row(box.bottom())};
}

void DrawList::include(const Rect& box) {
    if (_layer == 0) return;
    Rect& bounds = _layers[_layer].bounds;
    // A width of 0 means that nothing was drawn yet, so the first box replaces the bounds instead
    // of being united with an empty one.
    bounds = bounds.width > 0 ? united(bounds, box) : box;
}

void DrawList::beginLayer(const Filter& filter) {
    // Closes the batches so far, so that no quad of the layer joins one drawn into its parent.
    _lowestOpenBatch = static_cast<int>(_batches.size());
    _layers.push_back({.filter = &filter, .parent = _layer, .firstBatch = _lowestOpenBatch});
    _layer = static_cast<int>(_layers.size()) - 1;
}

void DrawList::endLayer(double alpha, BlendMode blendMode) {
    const int finished = _layer;
    Layer& layer = _layers[finished];
    // The parent is current again before the batch below is made, as that batch and the bounds
    // passed to include belong to it.
    _layer = layer.parent;
    if (layer.bounds.width > 0) {
        const double margin = reachOf(*layer.filter) * _pixelsPerUnit;
        layer.bounds = intersection(wholePixelsAround(layer.bounds, margin), _viewport);
        layer.shownBy = newBatch({.blendMode = blendMode, .clip = _clip}, tintOf(0xFFFFFF, alpha));
        _batches.back().shownLayer = finished;
        include(layer.bounds);
    }
    // Later quads must lie over the finished layer, and none may join the batch that stands for
    // it.
    _lowestOpenBatch = static_cast<int>(_batches.size());
}

bool DrawList::isShown(int layer) const {
    const Layer& shown = _layers[layer];
    // An empty layer has a shownBy of -1, below any firstBatch, and so is hidden. Another is
    // hidden once an opaque quad in its parent, or further out, has moved firstBatch past the
    // batch that leads to it.
    return layer == 0 || (shown.shownBy >= _layers[shown.parent].firstBatch && isShown(shown.parent));
}

int DrawList::batchCount() const {
    int count = 0;
    for (int index = 0; index < std::ssize(_batches); ++index) {
        const int layer = _batches[index].layer;
        if (index >= _layers[layer].firstBatch && isShown(layer)) ++count;
    }
    return count;
}

}  // namespace zumlet
