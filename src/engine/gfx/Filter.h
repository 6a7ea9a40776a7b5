#pragma once

#include <array>
#include <variant>

#include "engine/gfx/Color.h"
#include "engine/gfx/Texture.h"

// A filter works on the finished picture of a node and its children. Its lengths are in stage units, whatever the
// node's own scale.

namespace zumlet {

/// Recolours. Each adjustment runs from -1 to 1, changes nothing at 0, and applies after those made before it.
struct ColorMatrixFilter {
    /// One row each for red, green and blue: the weights of red, green and blue, then an offset from -1 to 1.
    using Rows = std::array<std::array<double, 4>, 3>;
    static constexpr Rows IDENTITY{{{1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}}};

    Rows rows = IDENTITY;

    void reset() { rows = IDENTITY; }
    void adjustSaturation(double amount);
    void adjustContrast(double amount);
    void adjustBrightness(double amount);

    /// The closing fade's colours at a level from 0, unchanged, to -1: greyer, sharper and darker together.
    static ColorMatrixFilter faded(double level);

    friend bool operator==(const ColorMatrixFilter&, const ColorMatrixFilter&) = default;
};

struct BlurFilter {
    double blur = 1;  ///< 1 spreads an edge over about three units to each side.

    friend bool operator==(const BlurFilter&, const BlurFilter&) = default;
};

/// A blurred silhouette behind the picture. An alpha above 1 makes its soft rim denser.
struct DropShadowFilter {
    double distance = 4;
    double angle = 0.785;  ///< Radians, clockwise from the right.
    Color color = 0x000000;
    double alpha = 0.5;
    double blur = 1;

    friend bool operator==(const DropShadowFilter&, const DropShadowFilter&) = default;
};

/// A halo around the picture.
struct GlowFilter {
    Color color = 0xFFFFFF;
    double alpha = 1;
    double blur = 1;

    friend bool operator==(const GlowFilter&, const GlowFilter&) = default;
};

/// Each point shows what lies (red - 0.5) x scale away from it, by the map's red there. The map is a whole texture, not
/// a region; its corner lies at `mapPoint` from the top left of what is visible of the node, and beyond its edges it
/// repeats.
struct DisplacementMapFilter {
    Texture map;
    double scaleX = 0;
    double scaleY = 0;
    Point mapPoint;

    friend bool operator==(const DisplacementMapFilter&, const DisplacementMapFilter&) = default;
};

struct PixelateFilter {
    double cellSize = 4;

    friend bool operator==(const PixelateFilter&, const PixelateFilter&) = default;
};

/// Dark lines across the picture, as on an old tube.
struct ScanlineFilter {
    double spacing = 4;

    friend bool operator==(const ScanlineFilter&, const ScanlineFilter&) = default;
};

using Filter = std::variant<ColorMatrixFilter, BlurFilter, DropShadowFilter, GlowFilter, DisplacementMapFilter,
                            PixelateFilter, ScanlineFilter>;

/// How far beyond its picture a filter may draw.
double reachOf(const Filter& filter);

}  // namespace zumlet
