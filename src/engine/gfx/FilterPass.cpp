#include "engine/gfx/FilterPass.h"

#include "engine/gfx/Sheet.h"

namespace zumlet {
namespace {

void drawSurface(Canvas& canvas, const Surface& source, Brush brush, Point offset = {}) {
    brush.texture = source.texture;
    if (brush.shader == Shader::Texture) brush.shader = textureShaderFor(brush.tint);
    canvas.add(source, offset);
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

}  // namespace

Shader textureShaderFor(DrawList::Tint tint) {
    return tint == Brush().tint ? Shader::Texture : Shader::TextureEvenTint;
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

void FilterPass::show(Canvas& canvas, const Brush& brush) const {
    std::visit([&](const auto& filter) { showKind(filter, canvas, brush); }, *_filter);
}

void FilterPass::showKind(const ColorMatrixFilter& filter, Canvas& canvas, Brush brush) const {
    brush.shader = Shader::ColorMatrix;
    brush.sampling = Sampling::Nearest;
    for (std::size_t i = 0; i < filter.rows.size(); ++i) {
        const auto [red, green, blue, offset] = filter.rows[i];
        brush.arguments[i] = vec4(red, green, blue, offset);
    }
    drawSurface(canvas, _source, brush);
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
        brush.shader = Shader::Displacement;
        brush.arguments = {vec4(toMap.a, toMap.d, toMap.tx, toMap.ty),
                           vec4(filter.scaleX * _pixelsPerUnit * toUv.a, filter.scaleY * _pixelsPerUnit * toUv.d),
                           vec4(inside.left(), inside.top(), inside.right(), inside.bottom())};
    }
    drawSurface(canvas, _source, brush);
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
    drawSurface(canvas, _source, brush);
}

}  // namespace zumlet
