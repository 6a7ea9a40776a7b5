#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "engine/gfx/Canvas.h"

namespace zumlet {

class HelpingHand;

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

    /// For a pass that is shown again and again: a shadow or a glow and the picture over it, drawn together into a
    /// surface of their own, so that `show` takes one plain draw where it lays them at full strength over what is
    /// under.
    void compose(Canvas& canvas, SurfacePool& pool);

    /// Where what `show` draws at full alpha is sure to be opaque, in whole pixels of the window, given where the
    /// layer's own picture is (`opaqueAreas`). Empty where the filter could let anything under it show through.
    Rect solidArea(const Rect& opaque) const;

    /// Parts of `solidArea`s, which `show` then draws without blending: only for a layer laid at full alpha over what
    /// is under it, where that changes nothing. They must outlive the showing.
    void setSolid(std::span<const Rect> parts) { _solid = parts; }

    /// Recolours the layer of a colour matrix of the kind of `ChannelWeights` in the layer itself, so that `show` then
    /// draws it as it is: for where the processor does that faster than the renderer shades it
    /// (`GlContext::recoloursFaster`), and only for a layer drawn afresh for this one showing. `band` holds the pixels
    /// on their way; `helper` recolours a part of each band. A layer that the GPU cannot hand back is left to the
    /// shader.
    void recolourInPlace(Canvas& canvas, std::vector<std::uint32_t>& band, HelpingHand& helper);

    /// The same finished layer, shown that much further on; with no solid parts.
    FilterPass movedBy(Point offset) const;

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
    Surface _reduced;   ///< The source blurred, or one pixel to a cell.
    Surface _composed;  ///< What `show` draws, at full strength; none until `compose`.
    double _pixelsPerUnit = 1;
    std::span<const Rect> _solid;
    bool _recoloured = false;  ///< Whether `_source` is recoloured already.
    bool _opaque = false;      ///< Whether all that the show reads of it is opaque, as its recolouring found.
};

/// The boxes that a layer's opaque quads fill between them, in whole pixels of the window that every GPU paints, the
/// largest first and none too small to matter; none if the layer could make any of it transparent again.
void opaqueAreas(const DrawList& list, int layer, std::vector<Rect>& areas);

/// How far from where it is asked a GPU may place a corner, and a little more for what floats lose on the way. OpenGL
/// ES 2 asks for a 16th of a pixel or finer, and GPUs do not say how fine they are. Whether a centre that lies nearer
/// an edge than this is painted depends on the GPU; whether one on the edge is, also on the edge's side and on which
/// way up the target is.
constexpr double CORNER_SLACK = 1.0 / 16 + 1.0 / 1024;

/// The whole pixels whose centres lie inside `area`.
Rect pixelsInside(const Rect& area);

/// The whole pixels that a quad of `area` paints on every GPU: those whose centres lie farther inside it than a corner
/// may move.
Rect pixelsPainted(const Rect& area);

/// Whether a quad of `area` may paint a pixel on some GPU.
bool mayPaint(const Rect& area);

/// What is left of `box` once `hidden` is taken from it, when that is a box; otherwise `box` itself.
Rect uncovered(const Rect& box, const Rect& hidden);

/// Gives `brush` the recolouring's rows as its arguments, as `Shader::ColorMatrix` and the recoloured shaders read
/// them.
void setColourRows(Brush& brush, const ColorMatrixFilter& colours);

/// A colour matrix that weighs each channel alike in every other, as greying, sharpening and brightening make it: each
/// channel times `itself`, plus one weighted sum of the three and an offset, the same in every channel.
struct ChannelWeights {
    double itself = 1;
    double red = 0, green = 0, blue = 0, offset = 0;
};

/// The weights of such a matrix; none if it is not of that kind.
std::optional<ChannelWeights> channelWeightsOf(const ColorMatrixFilter& colours);

/// Recolours premultiplied pixels as `Shader::ColorMatrix` does such a matrix, before its tint: each a word with its
/// first colour lowest (red, or blue if `blueFirst`) and alpha highest; cut at black and at the pixel's alpha, rounded
/// to the nearest level. Returns whether every one of them is opaque.
bool recolourPixels(std::span<std::uint32_t> pixels, const ChannelWeights& weights, bool blueFirst);

/// The cheapest shader that draws a texture with that tint.
Shader textureShaderFor(DrawList::Tint tint);

}  // namespace zumlet
