#include "engine/gfx/FilterPass.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <optional>
#include <utility>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "engine/gfx/HelpingHand.h"
#include "engine/gfx/Sheet.h"
#include "engine/runtime/Convert.h"

namespace zumlet {
namespace {

/// A layer's show is split around no more solid parts than this.
constexpr std::size_t MOST_SOLID_PARTS = 8;

void addPart(Canvas& canvas, const Surface& source, const Rect& part) {
    canvas.add(DrawList::Quad::of(part, {}, source.toUv().apply(part), {}));
}

/// Adds what lies outside every solid part: their edges cut the area into cells, and each run of cells in a row that
/// no part holds becomes a quad.
void addOutside(Canvas& canvas, const Surface& source, std::span<const Rect> solid) {
    const Rect& area = source.area;
    std::array<double, 2 * MOST_SOLID_PARTS + 2> across{area.left(), area.right()};
    std::array<double, 2 * MOST_SOLID_PARTS + 2> down{area.top(), area.bottom()};
    std::size_t count = 2;
    for (const Rect& part : solid) {
        across[count] = std::clamp(part.left(), area.left(), area.right());
        down[count++] = std::clamp(part.top(), area.top(), area.bottom());
        across[count] = std::clamp(part.right(), area.left(), area.right());
        down[count++] = std::clamp(part.bottom(), area.top(), area.bottom());
    }
    const auto edges = [count](auto& values) {
        std::sort(values.begin(), values.begin() + static_cast<std::ptrdiff_t>(count));
        return std::span(values.begin(),
                         std::unique(values.begin(), values.begin() + static_cast<std::ptrdiff_t>(count)));
    };
    const auto xs = edges(across);
    const auto ys = edges(down);
    for (std::size_t row = 0; row + 1 < ys.size(); ++row) {
        std::optional<double> runStart;
        for (std::size_t column = 0; column + 1 < xs.size(); ++column) {
            const Point centre{(xs[column] + xs[column + 1]) / 2, (ys[row] + ys[row + 1]) / 2};
            const bool held = std::ranges::any_of(solid, [centre](const Rect& part) { return part.contains(centre); });
            if (!held && !runStart) runStart = xs[column];
            if (held && runStart) {
                addPart(canvas, source, {*runStart, ys[row], xs[column] - *runStart, ys[row + 1] - ys[row]});
                runStart.reset();
            }
        }
        if (runStart) addPart(canvas, source, {*runStart, ys[row], xs.back() - *runStart, ys[row + 1] - ys[row]});
    }
}

/// `solidBrush`, if there is one, draws the solid parts in place of `brush`.
void drawSurface(Canvas& canvas, const Surface& source, Brush brush, Point offset = {},
                 std::span<const Rect> solid = {}, const Brush* solidBrush = nullptr) {
    brush.texture = source.texture;
    if (brush.shader == Shader::Texture) brush.shader = textureShaderFor(brush.tint);
    solid = solid.first(std::min(solid.size(), MOST_SOLID_PARTS));
    if (solid.empty() || offset != Point{}) {
        canvas.add(source, offset);
        return canvas.draw(brush);
    }
    // Blending changes nothing where the picture is opaque, and without it the renderer can forget what lies under.
    Brush unblended = solidBrush ? *solidBrush : brush;
    unblended.texture = source.texture;
    unblended.blendMode.reset();
    for (const Rect& part : solid) addPart(canvas, source, part);
    canvas.draw(unblended);
    addOutside(canvas, source, solid);
    canvas.draw(brush);
}

Surface resampled(Canvas& canvas, SurfacePool& pool, const Surface& source, double density, const Brush& brush = {}) {
    const Surface result = pool.lend(source.area, density);
    canvas.setSurface(result);
    canvas.clear();
    drawSurface(canvas, source, brush);
    return result;
}

/// Most of the blur comes from shrinking the picture, at most by half a time so that no pixel is skipped; one small
/// kernel then rounds it off. That costs the same for any radius.
Surface blurred(Canvas& canvas, SurfacePool& pool, Surface source, double pixels) {
    constexpr double LOWEST_DENSITY = 1.0 / 64;
    const double density = pixels > 0.5 ? std::max(0.5 / pixels, LOWEST_DENSITY) : 1;
    while (source.density > density) source = resampled(canvas, pool, source, std::max(source.density / 2, density));
    const Transform toUv = source.toUv();
    return resampled(canvas, pool, source, density,
                     {.shader = Shader::Blur, .arguments = {vec4(pixels * toUv.a, pixels * toUv.d)}});
}

/// Quads that meet, whose edges differ by less than this, are taken to share them.
constexpr double SEAM = 1.0 / 64;

/// Beyond this many opaque quads a layer is not searched for the area they fill: merging them costs too much.
constexpr std::size_t MOST_OPAQUE_QUADS = 64;

/// An opaque area narrower than this, in pixels, is not worth a quad of its own.
constexpr double SMALLEST_AREA = 16;

bool near(double first, double second) {
    return std::abs(first - second) <= SEAM;
}

/// The two as one box, if they make one: side by side with the same top and bottom, or one above the other with the
/// same sides. The shared edges are taken inwards.
std::optional<Rect> joined(const Rect& first, const Rect& second) {
    if (near(first.top(), second.top()) && near(first.bottom(), second.bottom()) &&
        first.left() <= second.right() + SEAM && second.left() <= first.right() + SEAM) {
        const double top = std::max(first.top(), second.top());
        const double left = std::min(first.left(), second.left());
        return Rect{left, top, std::max(first.right(), second.right()) - left,
                    std::min(first.bottom(), second.bottom()) - top};
    }
    if (near(first.left(), second.left()) && near(first.right(), second.right()) &&
        first.top() <= second.bottom() + SEAM && second.top() <= first.bottom() + SEAM) {
        const double left = std::max(first.left(), second.left());
        const double top = std::min(first.top(), second.top());
        return Rect{left, top, std::min(first.right(), second.right()) - left,
                    std::max(first.bottom(), second.bottom()) - top};
    }
    return std::nullopt;
}

/// How far from the edge of the layer's own picture the filter reaches, to each side. Without a value, the filter
/// can make an opaque pixel transparent.
std::optional<Point> opaqueReach(const Filter& filter, double pixelsPerUnit) {
    if (const auto* moved = std::get_if<DisplacementMapFilter>(&filter)) {
        // The map's red, less a half, times the scale; and the bilinear sample a pixel further.
        return Point{std::ceil(std::abs(moved->scaleX) * pixelsPerUnit / 2) + 1,
                     std::ceil(std::abs(moved->scaleY) * pixelsPerUnit / 2) + 1};
    }
    // These keep each pixel's alpha, and show the layer's pixels one to one.
    if (std::holds_alternative<ColorMatrixFilter>(filter) || std::holds_alternative<ScanlineFilter>(filter)) {
        return Point{};
    }
    return std::nullopt;
}

/// The pixels cut in two at a whole number of fours, the caller's part first: the helping thread gets less, as it
/// starts later, by the time that a sleeping thread takes to wake, so that the caller seldom has to wait for it.
std::pair<std::span<std::uint32_t>, std::span<std::uint32_t>> shares(std::span<std::uint32_t> pixels) {
    const std::size_t mine = pixels.size() * 5 / 32 * 4;
    return {pixels.first(mine), pixels.subspan(mine)};
}

}  // namespace

Rect pixelsInside(const Rect& area) {
    constexpr double NUDGE = 1e-6;  // A centre on an edge may or may not be painted.
    const double left = std::ceil(area.left() - 0.5 + NUDGE);
    const double top = std::ceil(area.top() - 0.5 + NUDGE);
    const double right = std::ceil(area.right() - 0.5 - NUDGE);
    const double bottom = std::ceil(area.bottom() - 0.5 - NUDGE);
    if (right <= left || bottom <= top) return {};
    return {left, top, right - left, bottom - top};
}

Rect pixelsPainted(const Rect& area) {
    return pixelsInside(
        {area.x + CORNER_SLACK, area.y + CORNER_SLACK, area.width - 2 * CORNER_SLACK, area.height - 2 * CORNER_SLACK});
}

bool mayPaint(const Rect& area) {
    if (area.width <= 0 || area.height <= 0) return false;
    const Rect reach{area.x - CORNER_SLACK, area.y - CORNER_SLACK, area.width + 2 * CORNER_SLACK,
                     area.height + 2 * CORNER_SLACK};
    return pixelsInside(reach).width > 0;
}

void opaqueAreas(const DrawList& list, int layer, std::vector<Rect>& areas) {
    areas.clear();
    for (const auto& batch : list.batches().subspan(list.layers()[layer].firstBatch)) {
        if (batch.layer != layer) continue;
        // An erasing batch, or a layer within, could cut a hole in what is below it.
        if (batch.shownLayer != 0 || batch.material.blendMode == BlendMode::Erase) return areas.clear();
        if (!batch.material.opaque) continue;
        for (int quad = batch.firstQuad; quad >= 0; quad = list.quads()[quad].next) {
            const auto box = list.quads()[quad].uprightArea();
            if (!box) continue;
            if (areas.size() == MOST_OPAQUE_QUADS) return areas.clear();
            areas.push_back(intersection(*box, batch.material.clip));
        }
    }
    for (bool merged = true; merged;) {
        merged = false;
        for (std::size_t first = 0; first < areas.size() && !merged; ++first) {
            for (std::size_t second = first + 1; second < areas.size() && !merged; ++second) {
                if (const auto box = joined(areas[first], areas[second])) {
                    areas[first] = *box;
                    areas.erase(areas.begin() + static_cast<std::ptrdiff_t>(second));
                    merged = true;
                }
            }
        }
    }
    for (Rect& area : areas) area = pixelsPainted(area);
    std::erase_if(areas, [](const Rect& area) { return area.width < SMALLEST_AREA || area.height < SMALLEST_AREA; });
    std::ranges::sort(areas, std::greater{}, [](const Rect& area) { return area.width * area.height; });
}

Rect uncovered(const Rect& box, const Rect& hidden) {
    if (!box.intersects(hidden)) return box;
    const bool across = hidden.left() <= box.left() && hidden.right() >= box.right();
    const bool down = hidden.top() <= box.top() && hidden.bottom() >= box.bottom();
    if (across && down) return {};
    if (across && hidden.top() <= box.top()) return {box.x, hidden.bottom(), box.width, box.bottom() - hidden.bottom()};
    if (across && hidden.bottom() >= box.bottom()) return {box.x, box.y, box.width, hidden.top() - box.y};
    if (down && hidden.left() <= box.left()) return {hidden.right(), box.y, box.right() - hidden.right(), box.height};
    if (down && hidden.right() >= box.right()) return {box.x, box.y, hidden.left() - box.x, box.height};
    return box;
}

void setColourRows(Brush& brush, const ColorMatrixFilter& colours) {
    for (std::size_t i = 0; i < colours.rows.size(); ++i) {
        const auto [red, green, blue, offset] = colours.rows[i];
        brush.arguments[i] = vec4(red, green, blue, offset);
    }
}

Shader textureShaderFor(DrawList::Tint tint) {
    return tint == Brush().tint ? Shader::Texture : Shader::TextureEvenTint;
}

std::optional<ChannelWeights> channelWeightsOf(const ColorMatrixFilter& colours) {
    constexpr double SAME = 1e-6;
    const auto& rows = colours.rows;
    const double itself = rows[0][0] - rows[1][0];
    const std::array<double, 4> alike{rows[1][0], rows[0][1], rows[0][2], rows[0][3]};
    for (std::size_t row = 0; row < rows.size(); ++row) {
        for (std::size_t column = 0; column < alike.size(); ++column) {
            const double expected = alike[column] + (row == column ? itself : 0);
            if (std::abs(rows[row][column] - expected) > SAME) return std::nullopt;
        }
    }
    return ChannelWeights{itself, alike[0], alike[1], alike[2], alike[3]};
}

bool recolourPixels(std::span<std::uint32_t> pixels, const ChannelWeights& weights, bool blueFirst) {
    // In levels of 0 to 255. The alpha weighs the offset, and a colour is cut at black and at its alpha.
    const auto itself = static_cast<float>(weights.itself);
    const auto first = static_cast<float>(blueFirst ? weights.blue : weights.red);
    const auto second = static_cast<float>(weights.green);
    const auto third = static_cast<float>(blueFirst ? weights.red : weights.blue);
    const auto offset = static_cast<float>(weights.offset);
    std::size_t done = 0;
#if defined(__SSE2__)
    // Four pixels at a time. A colour is rounded to the nearest level by the half added before the conversion drops the
    // fraction; the packing cuts it at black.
    const __m128 byItself = _mm_set1_ps(itself);
    const __m128 byFirst = _mm_set1_ps(first);
    const __m128 bySecond = _mm_set1_ps(second);
    const __m128 byThird = _mm_set1_ps(third);
    const __m128 byAlpha = _mm_set1_ps(offset);
    const __m128 half = _mm_set1_ps(0.5F);
    const __m128i lowest = _mm_set1_epi32(0xFF);
    __m128i all = _mm_set1_epi32(-1);
    for (; done + 4 <= pixels.size(); done += 4) {
        auto* const at = reinterpret_cast<__m128i*>(pixels.data() + done);
        const __m128i pixel = _mm_loadu_si128(at);
        all = _mm_and_si128(all, pixel);
        const __m128i alpha = _mm_srli_epi32(pixel, 24);
        const __m128 a = _mm_cvtepi32_ps(alpha);
        const __m128 c0 = _mm_cvtepi32_ps(_mm_and_si128(pixel, lowest));
        const __m128 c1 = _mm_cvtepi32_ps(_mm_and_si128(_mm_srli_epi32(pixel, 8), lowest));
        const __m128 c2 = _mm_cvtepi32_ps(_mm_and_si128(_mm_srli_epi32(pixel, 16), lowest));
        const __m128 sum = _mm_add_ps(_mm_add_ps(_mm_mul_ps(c0, byFirst), _mm_mul_ps(c1, bySecond)),
                                      _mm_add_ps(_mm_mul_ps(c2, byThird), _mm_mul_ps(a, byAlpha)));
        const auto level = [&](__m128 colour) {
            return _mm_cvttps_epi32(_mm_add_ps(_mm_min_ps(_mm_add_ps(_mm_mul_ps(colour, byItself), sum), a), half));
        };
        // The bytes of each channel in turn, then the four pixels' bytes side by side.
        const __m128i planes =
            _mm_packus_epi16(_mm_packs_epi32(level(c0), level(c1)), _mm_packs_epi32(level(c2), alpha));
        const __m128i halves = _mm_unpacklo_epi8(planes, _mm_srli_si128(planes, 8));
        _mm_storeu_si128(at, _mm_unpacklo_epi8(halves, _mm_srli_si128(halves, 8)));
    }
    bool opaque = _mm_movemask_epi8(_mm_cmpeq_epi8(_mm_srli_epi32(all, 24), lowest)) == 0xFFFF;
#else
    bool opaque = true;
#endif
    for (; done < pixels.size(); ++done) {
        const std::uint32_t pixel = pixels[done];
        opaque = opaque && pixel >> 24 == 0xFF;
        const std::array<float, 3> colour{static_cast<float>(pixel & 0xFF), static_cast<float>((pixel >> 8) & 0xFF),
                                          static_cast<float>((pixel >> 16) & 0xFF)};
        const auto alpha = static_cast<float>(pixel >> 24);
        // Added in the order of the four at a time, so that a pixel comes out the same wherever it lies.
        const float sum = (colour[0] * first + colour[1] * second) + (colour[2] * third + alpha * offset);
        std::uint32_t result = pixel & 0xFF000000U;
        for (std::size_t channel = 0; channel < colour.size(); ++channel) {
            const float level = std::clamp(colour[channel] * itself + sum, 0.0F, alpha) + 0.5F;
            result |= static_cast<std::uint32_t>(level) << (8 * channel);
        }
        pixels[done] = result;
    }
    return opaque;
}

void FilterPass::prepare(Canvas& canvas, SurfacePool& pool) {
    std::visit(
        [&](const auto& filter) {
            if constexpr (requires { filter.blur; }) {
                _reduced = blurred(canvas, pool, _source, filter.blur * _pixelsPerUnit);
            } else if constexpr (requires { filter.cellSize; }) {
                _reduced = resampled(canvas, pool, _source, 1 / std::max(1.0, filter.cellSize * _pixelsPerUnit));
            }
        },
        *_filter);
}

Rect FilterPass::solidArea(const Rect& opaque) const {
    const auto reach = opaqueReach(*_filter, _pixelsPerUnit);
    const Rect& area = _source.area;
    const Rect inside = intersection(opaque, area);
    if (!reach || inside.width <= 0 || inside.height <= 0) return {};
    // At the layer's own edges the filter reads no further than the edge, so nothing is lost there.
    const double left = inside.left() > area.left() ? inside.left() + reach->x : inside.left();
    const double top = inside.top() > area.top() ? inside.top() + reach->y : inside.top();
    const double right = inside.right() < area.right() ? inside.right() - reach->x : inside.right();
    const double bottom = inside.bottom() < area.bottom() ? inside.bottom() - reach->y : inside.bottom();
    if (right <= left || bottom <= top) return {};
    return {left, top, right - left, bottom - top};
}

FilterPass FilterPass::movedBy(Point offset) const {
    FilterPass moved = *this;
    for (Surface* surface : {&moved._source, &moved._reduced, &moved._composed}) {
        surface->area.x += offset.x;
        surface->area.y += offset.y;
    }
    moved._solid = {};
    return moved;
}

void FilterPass::recolourInPlace(Canvas& canvas, std::vector<std::uint32_t>& band, HelpingHand& helper) {
    // A band of rows at a time keeps the pixels on their way few.
    constexpr int BAND_PIXELS = 128 * 1024;
    const auto* colours = std::get_if<ColorMatrixFilter>(_filter);
    const std::optional<ChannelWeights> weights = colours ? channelWeightsOf(*colours) : std::nullopt;
    if (!weights || !_source.texture || _recoloured) return;
    // A matrix that changes nothing leaves the layer as it is.
    if (weights->itself == 1 && weights->red == 0 && weights->green == 0 && weights->blue == 0 &&
        weights->offset == 0) {
        _recoloured = true;
        return;
    }
    // Every pixel that the show reads, each of which it shows as the shader would recolour it.
    const PixelSize size = _source.texture->size();
    const int width = std::min(size.width, truncate(std::ceil(_source.area.width * _source.density)));
    const int height = std::min(size.height, truncate(std::ceil(_source.area.height * _source.density)));
    if (width <= 0 || height <= 0) return;
    canvas.setSurface(_source);
    const bool blueFirst = GlContext::current().bgra;
    const int bandRows = std::max(1, BAND_PIXELS / width);
    bool opaque = true;
    for (int row = 0; row < height; row += bandRows) {
        const int rows = std::min(bandRows, height - row);
        band.resize(static_cast<std::size_t>(width) * rows);
        // A GPU that cannot hand pixels back refuses the first band, before anything has changed.
        if (!_source.texture->readBox(0, row, width, rows, band.data())) return;
        // Shared with the helper: a pixel comes out the same wherever it is recoloured.
        const auto [mine, theirs] = shares(band);
        bool mineOpaque = true;
        bool theirsOpaque = true;
        helper.share([&] { mineOpaque = recolourPixels(mine, *weights, blueFirst); },
                     [&] { theirsOpaque = recolourPixels(theirs, *weights, blueFirst); });
        opaque = mineOpaque && theirsOpaque && opaque;
        _source.texture->writeBox(0, row, width, rows, band.data());
    }
    _recoloured = true;
    _opaque = opaque;
}

void FilterPass::show(Canvas& canvas, const Brush& brush) const {
    // Laid over at full strength, the two pictures drawn together add up as they would one after the other.
    if (_composed.texture && brush.tint == Brush().tint && brush.blendMode == BlendMode::Normal) {
        Brush composed = brush;
        composed.sampling = Sampling::Nearest;
        return drawSurface(canvas, _composed, composed);
    }
    std::visit([&](const auto& filter) { showKind(filter, canvas, brush); }, *_filter);
}

void FilterPass::compose(Canvas& canvas, SurfacePool& pool) {
    if (_composed.texture ||
        !(std::holds_alternative<DropShadowFilter>(*_filter) || std::holds_alternative<GlowFilter>(*_filter))) {
        return;
    }
    // The shadow is smoothed as a show from its layer's batch is.
    const Brush alone{.blendMode = BlendMode::Normal};
    _composed = pool.lend(_source.area);
    canvas.setSurface(_composed);
    canvas.clear();
    std::visit([&](const auto& filter) { showKind(filter, canvas, alone); }, *_filter);
}

void FilterPass::showKind(const ColorMatrixFilter& filter, Canvas& canvas, Brush brush) const {
    brush.sampling = Sampling::Nearest;
    if (_recoloured) {
        // Laid over what is under it, an opaque layer paints the same without blending, and the renderer can then
        // forget what lies under.
        if (_opaque && brush.tint[3] == 255 &&
            (!brush.blendMode || *brush.blendMode == BlendMode::Normal || *brush.blendMode == BlendMode::Inherit)) {
            brush.blendMode.reset();
        }
        return drawSurface(canvas, _source, brush, {}, _solid);
    }
    brush.shader = Shader::ColorMatrix;
    setColourRows(brush, filter);
    // Where the layer is opaque, its alpha needs no reckoning, and such a matrix needs one weighted sum, not three.
    Brush solid = brush;
    if (const auto weights = channelWeightsOf(filter)) {
        solid.shader = Shader::OpaqueColorMatrix;
        solid.arguments = {vec4(weights->itself), vec4(weights->red, weights->green, weights->blue, weights->offset)};
    }
    drawSurface(canvas, _source, brush, {}, _solid, &solid);
}

void FilterPass::showKind(const BlurFilter&, Canvas& canvas, Brush brush) const {
    drawSurface(canvas, _reduced, brush);
}

void FilterPass::showKind(const DropShadowFilter& filter, Canvas& canvas, Brush brush) const {
    Brush shadow = brush;
    shadow.shader = Shader::Silhouette;
    shadow.arguments[0] =
        vec4(redOf(filter.color) / 255.0, greenOf(filter.color) / 255.0, blueOf(filter.color) / 255.0, filter.alpha);
    drawSurface(canvas, _reduced, shadow,
                Point{std::cos(filter.angle), std::sin(filter.angle)} * (filter.distance * _pixelsPerUnit));
    brush.sampling = Sampling::Nearest;
    drawSurface(canvas, _source, brush);
}

void FilterPass::showKind(const GlowFilter& filter, Canvas& canvas, Brush brush) const {
    // A blurred edge is half transparent where the picture ends; the glow should be at its full strength there.
    constexpr double EDGE_GAIN = 2;
    showKind(DropShadowFilter{.distance = 0, .color = filter.color, .alpha = filter.alpha * EDGE_GAIN}, canvas, brush);
}

void FilterPass::showKind(const DisplacementMapFilter& filter, Canvas& canvas, Brush brush) const {
    brush.map = filter.map ? filter.map.placement()->sheet->onGpu() : nullptr;
    if (brush.map) {
        const Transform toUv = _source.toUv();
        const Rect& area = _source.area;
        const Point corner = Point{area.x, area.y} + filter.mapPoint * _pixelsPerUnit;
        const Rect mapArea{corner.x, corner.y, filter.map.width() * _pixelsPerUnit,
                           filter.map.height() * _pixelsPerUnit};
        const Transform toMap = mapping(toUv.apply(mapArea), {0, 0, 1, 1});
        const Rect inside = toUv.apply(Rect{area.x + 0.5, area.y + 0.5, area.width - 1, area.height - 1});
        brush.shader = brush.tint == Brush().tint ? Shader::UntintedDisplacement : Shader::Displacement;
        brush.arguments = {vec4(toMap.a, toMap.d, toMap.tx, toMap.ty),
                           vec4(filter.scaleX * _pixelsPerUnit * toUv.a, filter.scaleY * _pixelsPerUnit * toUv.d),
                           vec4(inside.left(), inside.top(), inside.right(), inside.bottom())};
    }
    // Where no read can reach beyond the picture's edges, nothing needs keeping inside them.
    const Point reach = *opaqueReach(*_filter, _pixelsPerUnit);
    const Rect& area = _source.area;
    const Rect within{area.x + reach.x, area.y + reach.y, area.width - 2 * reach.x, area.height - 2 * reach.y};
    std::array<Rect, MOST_SOLID_PARTS> parts;
    std::size_t count = 0;
    for (const Rect& part : _solid.first(std::min(_solid.size(), MOST_SOLID_PARTS))) {
        const Rect inner = intersection(part, within);
        if (inner.width > 0 && inner.height > 0) parts[count++] = inner;
    }
    Brush solid = brush;
    if (brush.map) solid.shader = Shader::OpaqueDisplacement;
    drawSurface(canvas, _source, brush, {}, std::span(parts).first(count), &solid);
}

void FilterPass::showKind(const PixelateFilter&, Canvas& canvas, Brush brush) const {
    brush.sampling = Sampling::Nearest;
    drawSurface(canvas, _reduced, brush);
}

void FilterPass::showKind(const ScanlineFilter& filter, Canvas& canvas, Brush brush) const {
    // Whole pixels from line to line, or the lines would beat against the window's rows.
    const double spacing = std::max(2.0, std::round(filter.spacing * _pixelsPerUnit));
    brush.shader = Shader::Scanline;
    brush.sampling = Sampling::Nearest;
    brush.arguments[0] = vec4(_source.size().height / spacing);
    drawSurface(canvas, _source, brush, {}, _solid);
}

}  // namespace zumlet
