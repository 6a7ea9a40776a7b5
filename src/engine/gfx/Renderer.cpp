#include "engine/gfx/Renderer.h"

#include <GLES2/gl2.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <tuple>
#include <utility>

#include "engine/gfx/FilterCache.h"
#include "engine/gfx/FilterPass.h"
#include "engine/gfx/HelpingHand.h"
#include "engine/gfx/Sheet.h"

namespace zumlet {
namespace {

Rect areaOf(PixelSize size) {
    return {0, 0, static_cast<double>(size.width), static_cast<double>(size.height)};
}

/// The whole pixels that a quad touches.
Rect boxOf(const DrawList::Quad& quad) {
    const auto& corners = quad.corners;
    double left = corners[0].x, top = corners[0].y, right = left, bottom = top;
    for (const auto& corner : corners) {
        left = std::min<double>(left, corner.x);
        top = std::min<double>(top, corner.y);
        right = std::max<double>(right, corner.x);
        bottom = std::max<double>(bottom, corner.y);
    }
    left = std::floor(left);
    top = std::floor(top);
    return {left, top, std::ceil(right) - left, std::ceil(bottom) - top};
}

/// The whole pixels that a batch's quads lie in.
Rect boxOf(const DrawList& list, const DrawList::Batch& batch) {
    Rect box = boxOf(list.quads()[batch.firstQuad]);
    for (int quad = list.quads()[batch.firstQuad].next; quad >= 0; quad = list.quads()[quad].next) {
        box = united(box, boxOf(list.quads()[quad]));
    }
    return box;
}

/// The whole pixels that an upright quad paints on every GPU; none for a turned one.
Rect paintedBy(const DrawList::Quad& quad, const Rect& clip) {
    const std::optional<Rect> area = quad.uprightArea();
    return area ? pixelsPainted(intersection(*area, clip)) : Rect{};
}

Shader shaderFor(const DrawList::Batch& batch) {
    if (!batch.material.sheet) return batch.evenTint ? Shader::EvenTint : Shader::VertexTint;
    return batch.evenTint ? textureShaderFor(batch.tint) : Shader::TextureVertexTint;
}

/// Recolouring each quad gives what recolouring the finished layer would if every quad is laid over what is under it,
/// and the layer is shown whole: the colours add up the same way, and so do the shares of the parent that show through.
bool laysOver(BlendMode mode) {
    return mode == BlendMode::Normal || mode == BlendMode::Inherit;
}

/// Whether the recolouring keeps every colour between black and white. Only then does it add up the same way quad by
/// quad as over the finished layer: a colour that is cut at black or white in one quad, and not in the blend of them
/// all, parts the two ways. The closing fade darkens and sharpens its colours past black, which shows on soft edges.
bool staysInRange(const ColorMatrixFilter& colours) {
    constexpr double SLACK = 1.0 / 512;
    for (const auto& row : colours.rows) {
        double lowest = row[3];
        double highest = row[3];
        for (int channel = 0; channel < 3; ++channel) (row[channel] < 0 ? lowest : highest) += row[channel];
        if (lowest < -SLACK || highest > 1 + SLACK) return false;
    }
    return true;
}

/// A layer that only changes colours, and so can be drawn straight into its parent, quad by quad.
const ColorMatrixFilter* recolouringOf(const DrawList& list, int index) {
    const DrawList::Layer& layer = list.layers()[index];
    const auto* colours = std::get_if<ColorMatrixFilter>(layer.filter);
    if (!colours || layer.shownBy < 0 || !staysInRange(*colours)) return nullptr;
    const DrawList::Batch& shown = list.batches()[layer.shownBy];
    if (shown.tint != DrawList::Tint{255, 255, 255, 255} || !laysOver(shown.material.blendMode)) return nullptr;
    for (const auto& other : list.layers()) {
        if (&other != &layer && other.parent == index) return nullptr;
    }
    // Over a layer that an opaque backdrop fills, nothing of the parent shows through, and adding or cutting out light
    // is as linear as laying over: only where a channel overflows can the two ways part, by what nobody sees.
    const auto recolours = [&layer](BlendMode mode) {
        return laysOver(mode) || (layer.covered && (mode == BlendMode::Add || mode == BlendMode::Erase));
    };
    for (const auto& batch : list.batches().subspan(layer.firstBatch)) {
        if (batch.layer == index && !batch.material.opaque && !recolours(batch.material.blendMode)) return nullptr;
    }
    return colours;
}

/// Whether an opaque backdrop fills the layer, and nothing drawn over it cuts any of that away again: then all of it
/// is opaque, however many pieces it is drawn in.
bool staysFilled(const DrawList& list, int index) {
    const DrawList::Layer& layer = list.layers()[index];
    if (!layer.covered) return false;
    return std::ranges::none_of(list.batches().subspan(layer.firstBatch), [index](const DrawList::Batch& batch) {
        return batch.layer == index && batch.material.blendMode == BlendMode::Erase;
    });
}

}  // namespace

/// All that lives in one GL context.
class Renderer::Context {
public:
    void draw(const DrawList& list, PixelSize window, Color background) {
        paintSheets(list);
        const Surface surface{.area = areaOf(window)};
        prepareFilters(list, &_kept);
        _canvas.setSurface(surface);
        if (list.viewport() != surface.area) _canvas.clear();
        if (!list.layers().front().covered) _canvas.fill(list.viewport(), background);
        drawLayer(list, 0);
        _pool.endFrame();
        _kept.endFrame();
        _drawCalls = _canvas.takeDrawCalls();
    }

    void releaseSurfaces() {
        _pool = {};
        _kept = {};
    }
    int drawCalls() const { return _drawCalls; }

private:
    void paintSheets(const DrawList& list) {
        for (const auto& batch : list.batches()) {
            Sheet* sheet = batch.material.sheet;
            const Texture::Painter* painter = sheet ? sheet->takePaintJob() : nullptr;
            if (!painter) continue;
            DrawList painting;
            (*painter)(painting);
            paintSheets(painting);
            prepareFilters(painting, nullptr);
            sheet->target().allocate(sheet->size());
            _canvas.setSurface({&sheet->target(), areaOf(sheet->size())});
            _canvas.clear();
            drawLayer(painting, 0);
        }
    }

    /// Draws every filtered layer into a surface of its own, the innermost first, unless `kept` has it from before.
    void prepareFilters(const DrawList& list, FilterCache* kept) {
        _passes.resize(list.layers().size());
        _recolourings.assign(list.layers().size(), nullptr);
        _hidden.clear();
        _solids.clear();
        _solidsOf.clear();
        _fresh.clear();
        for (int index = static_cast<int>(_passes.size()) - 1; index > 0; --index) {
            const DrawList::Layer& layer = list.layers()[index];
            if (!list.isShown(index)) continue;
            if ((_recolourings[index] = recolouringOf(list, index))) continue;
            if (const FilterPass* pass = kept ? kept->find(list, index, _canvas) : nullptr) {
                _passes[index] = *pass;
            } else {
                SurfacePool& pool = kept ? kept->poolFor(list, index, _pool) : _pool;
                const Surface surface = pool.lend(layer.bounds);
                _canvas.setSurface(surface);
                _canvas.clear();
                drawLayer(list, index);
                _passes[index] = FilterPass(*layer.filter, surface, list.pixelsPerUnit());
                _passes[index].prepare(_canvas, pool);
                if (kept) kept->keep(_passes[index]);
                // One inside another filtered layer has been shown already, as that was drawn.
                if (&pool == &_pool && layer.parent == 0) _fresh.push_back(index);
            }
            hideUnder(list, index);
        }
        showSolids();
        // A kept pass is shown again in later frames, through its filter: its layer must stay as it was drawn.
        if (GlContext::current().recoloursFaster) {
            for (const int index : _fresh) _passes[index].recolourInPlace(_canvas, _band, _helper);
        }
    }

    /// What a layer shows opaque hides what was drawn before it in its parent, which then need not be drawn there.
    void hideUnder(const DrawList& list, int index) {
        const DrawList::Layer& layer = list.layers()[index];
        const DrawList::Batch& shown = list.batches()[layer.shownBy];
        if (shown.tint[3] != 255 || !laysOver(shown.material.blendMode)) return;
        if (staysFilled(list, index)) {
            _boxes.assign(1, layer.bounds);
        } else {
            opaqueAreas(list, index, _boxes);
        }
        const std::size_t first = _solids.size();
        for (const Rect& opaque : _boxes) {
            const Rect solid = intersection(_passes[index].solidArea(opaque), shown.material.clip);
            if (solid.width <= 0 || solid.height <= 0) continue;
            _solids.push_back(solid);
            _hidden.push_back({layer.parent, layer.shownBy, solid});
        }
        _solidsOf.emplace_back(index, first, _solids.size() - first);
    }

    /// Once every layer is prepared, and so the list of parts has stopped growing.
    void showSolids() {
        for (const auto& [layer, first, count] : _solidsOf) {
            _passes[layer].setSolid(std::span(_solids).subspan(first, count));
        }
    }

    void drawLayer(const DrawList& list, int layer) {
        const std::size_t outer = _covers.size();
        const std::size_t outerFirst = std::exchange(_firstCover, outer);
        findCovers(list, layer);
        for (const auto& batch : list.batches().subspan(list.layers()[layer].firstBatch)) {
            if (batch.layer == layer) drawBatch(list, batch);
        }
        _covers.resize(outer);
        _firstCover = outerFirst;
    }

    /// The largest opaque rectangles of a layer: what they hide of a quad drawn before them is left out, where the
    /// software renderer would forget it only in the tiles of 64 x 64 that a rectangle fills.
    void findCovers(const DrawList& list, int layer) {
        constexpr double SMALLEST_SIDE = 32;
        constexpr std::size_t MOST_COVERS = 64;
        for (const auto& batch : list.batches().subspan(list.layers()[layer].firstBatch)) {
            if (batch.layer != layer || !batch.material.opaque || batch.shownLayer != 0) continue;
            // One whose picture has not arrived draws nothing, and so hides nothing.
            if (batch.material.sheet && !batch.material.sheet->onGpu()) continue;
            for (int quad = batch.firstQuad; quad >= 0; quad = list.quads()[quad].next) {
                const Rect area = paintedBy(list.quads()[quad], batch.material.clip);
                if (area.width < SMALLEST_SIDE || area.height < SMALLEST_SIDE) continue;
                _covers.push_back({static_cast<int>(&batch - list.batches().data()), quad, area});
            }
        }
        // Each quad is tested against every cover, so only the largest are kept.
        const auto found = std::span(_covers).subspan(_firstCover);
        if (found.size() <= MOST_COVERS) return;
        std::ranges::nth_element(found, found.begin() + static_cast<std::ptrdiff_t>(MOST_COVERS), std::greater{},
                                 [](const Cover& cover) { return cover.area.width * cover.area.height; });
        _covers.resize(_firstCover + MOST_COVERS);
    }

    /// Adds what no later cover hides of a quad: an upright one is cut along the covers' edges, which run between
    /// pixels, so each pixel left is drawn as before; a turned one is left out only if a cover hides it whole.
    void addUncovered(int batch, int index, const DrawList::Quad& quad) {
        constexpr std::size_t MOST_PARTS = 16;
        const auto later = [&](const Cover& cover) {
            return cover.byBatch > batch || (cover.byBatch == batch && cover.quad > index);
        };
        const auto covers = std::span(_covers).subspan(_firstCover);
        const std::optional<Rect> area = quad.uprightArea();
        if (!area) {
            const Rect box = boxOf(quad);
            const bool hidden = std::ranges::any_of(covers, [&](const Cover& cover) {
                return later(cover) && cover.area.left() <= box.left() && cover.area.top() <= box.top() &&
                       cover.area.right() >= box.right() && cover.area.bottom() >= box.bottom();
            });
            if (!hidden) _canvas.add(quad);
            return;
        }
        _parts.assign(1, *area);
        for (const Cover& cover : covers) {
            if (!later(cover)) continue;
            for (std::size_t part = 0; part < _parts.size();) {
                const Rect whole = _parts[part];
                if (!whole.intersects(cover.area)) {
                    ++part;
                    continue;
                }
                // What lies above and below the cover, then beside it.
                const Rect hidden = intersection(whole, cover.area);
                _parts[part] = _parts.back();
                _parts.pop_back();
                for (const Rect& left :
                     {Rect{whole.x, whole.y, whole.width, hidden.top() - whole.top()},
                      Rect{whole.x, hidden.bottom(), whole.width, whole.bottom() - hidden.bottom()},
                      Rect{whole.x, hidden.y, hidden.left() - whole.left(), hidden.height},
                      Rect{hidden.right(), hidden.y, whole.right() - hidden.right(), hidden.height}}) {
                    if (mayPaint(left)) _parts.push_back(left);
                }
            }
            if (_parts.size() > MOST_PARTS) return _canvas.add(quad);
        }
        for (const Rect& part : _parts) _canvas.add(part == *area ? quad : quad.part(part));
    }

    void drawBatch(const DrawList& list, const DrawList::Batch& batch) {
        const DrawList::Material& material = batch.material;
        Brush brush{.sampling = material.smooth ? Sampling::Smooth : Sampling::Nearest,
                    .tint = batch.tint,
                    .clip = material.clip};
        if (!material.opaque) brush.blendMode = material.blendMode;
        if (batch.shownLayer != 0 && _recolourings[batch.shownLayer]) return drawRecoloured(list, batch.shownLayer);
        if (batch.shownLayer != 0) return _passes[batch.shownLayer].show(_canvas, brush);

        const int index = static_cast<int>(&batch - list.batches().data());
        std::optional<Rect> box;
        for (const Hidden& hidden : _hidden) {
            if (hidden.layer != batch.layer || hidden.byBatch < index || batch.firstQuad < 0) continue;
            // Only what the clip lets through needs hiding: scenery often reaches past the screen.
            if (!box) box = intersection(boxOf(list, batch), *brush.clip);
            const Rect left = uncovered(*box, hidden.area);
            if (left.width <= 0 || left.height <= 0) return;
            brush.clip = intersection(*brush.clip, left);
        }

        brush.shader = shaderFor(batch);
        if (_recolouring) {
            brush.shader = recoloured(brush.shader);
            setColourRows(brush, *_recolouring);
        }
        brush.texture = material.sheet ? material.sheet->onGpu() : nullptr;
        if (material.sheet && !brush.texture) {
            // Nothing was cleared under a quad that should have hidden it all.
            if (material.opaque && &batch == &list.batches()[list.layers()[batch.layer].firstBatch]) _canvas.clear();
            return;
        }
        for (int quad = batch.firstQuad; quad >= 0; quad = list.quads()[quad].next) {
            addUncovered(index, quad, list.quads()[quad]);
        }
        _canvas.draw(brush);
    }

    void drawRecoloured(const DrawList& list, int layer) {
        _recolouring = _recolourings[layer];
        drawLayer(list, layer);
        _recolouring = nullptr;
    }

    /// What an opaque quad of a layer paints, and by which batch and quad.
    struct Cover {
        int byBatch;
        int quad;
        Rect area;
    };

    /// An area of a layer that a later batch of it paints opaque.
    struct Hidden {
        int layer;
        int byBatch;
        Rect area;
    };

    Canvas _canvas;
    SurfacePool _pool;
    FilterCache _kept;
    std::vector<FilterPass> _passes;
    std::vector<const ColorMatrixFilter*> _recolourings;  ///< Of each layer drawn straight into its parent.
    const ColorMatrixFilter* _recolouring = nullptr;      ///< Of the layer being drawn that way.
    std::vector<Hidden> _hidden;
    std::vector<Cover> _covers;   ///< Of the layers being drawn, the innermost last.
    std::size_t _firstCover = 0;  ///< The innermost layer's first.
    std::vector<Rect> _solids;    ///< Of the layers' shows.
    std::vector<std::tuple<int, std::size_t, std::size_t>> _solidsOf;  ///< Layer, first and count.
    std::vector<Rect> _boxes;
    std::vector<int> _fresh;  ///< Layers of the window drawn afresh into surfaces that are not kept.
    std::vector<std::uint32_t> _band;
    HelpingHand _helper;       ///< Recolours a part of each band.
    std::vector<Rect> _parts;  ///< Of the quad being added.
    int _drawCalls = 0;
};

Renderer::Renderer() {
    contextRestored();
}

Renderer::~Renderer() {
    _context.reset();
    GlContext::close();
}

void Renderer::draw(const DrawList& list, PixelSize window, Color background) {
    if (window.width > 0 && window.height > 0 && !list.layers().empty()) _context->draw(list, window, background);
}

void Renderer::contextRestored() {
    GlContext::open();
    _context = std::make_unique<Context>();
}

void Renderer::releaseSurfaces() {
    _context->releaseSurfaces();
}

bool Renderer::supportsAstc() const {
    return GlContext::current().astc;
}

PixelFormat Renderer::pixelOrder() const {
    return GlContext::current().bgra ? PixelFormat::Bgra : PixelFormat::Rgba;
}

int Renderer::drawCalls() const {
    return _context->drawCalls();
}

Bitmap Renderer::readPixels(PixelSize window) const {
    Bitmap bitmap{.width = window.width, .height = window.height, .opaque = true};
    const std::ptrdiff_t rowLength = std::ptrdiff_t{4} * window.width;
    bitmap.pixels.resize(static_cast<std::size_t>(rowLength * window.height));
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glReadPixels(0, 0, window.width, window.height, GL_RGBA, GL_UNSIGNED_BYTE, bitmap.pixels.data());

    const auto row = [&](int index) { return bitmap.pixels.begin() + index * rowLength; };
    for (int y = 0; y < window.height / 2; ++y) std::swap_ranges(row(y), row(y + 1), row(window.height - 1 - y));
    for (std::size_t alpha = 3; alpha < bitmap.pixels.size(); alpha += 4) bitmap.pixels[alpha] = 255;
    return bitmap;
}

}  // namespace zumlet
