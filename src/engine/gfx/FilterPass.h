#pragma once

#include "engine/gfx/Canvas.h"

namespace zumlet {

/// Takes one finished layer through its filter, in two steps: `prepare` does what needs other surfaces, so that `show`
/// can come in the middle of the parent layer's drawing without leaving its surface.
class FilterPass {
public:
    FilterPass() = default;
    FilterPass(const Filter& filter, const Surface& source, double pixelsPerUnit)
        : _filter(&filter), _source(source), _pixelsPerUnit(pixelsPerUnit) {}

    void prepare(Canvas& canvas, SurfacePool& pool);

    /// `brush` brings the layer's tint, blend mode and clip.
    void show(Canvas& canvas, const Brush& brush) const;

private:
    void showKind(const ColorMatrixFilter& filter, Canvas& canvas, Brush brush) const;
    void showKind(const BlurFilter& filter, Canvas& canvas, Brush brush) const;
    void showKind(const DropShadowFilter& filter, Canvas& canvas, Brush brush) const;
    void showKind(const GlowFilter& filter, Canvas& canvas, Brush brush) const;
    void showKind(const DisplacementMapFilter& filter, Canvas& canvas, Brush brush) const;
    void showKind(const PixelateFilter& filter, Canvas& canvas, Brush brush) const;
    void showKind(const ScanlineFilter& filter, Canvas& canvas, Brush brush) const;

    const Filter* _filter = nullptr;
    Surface _source;
    Surface _reduced;  ///< The source blurred, or one pixel to a cell.
    double _pixelsPerUnit = 1;
};

/// The cheapest shader that draws a texture with that tint.
Shader textureShaderFor(DrawList::Tint tint);

}  // namespace zumlet
