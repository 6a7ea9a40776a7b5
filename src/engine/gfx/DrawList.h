#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "engine/gfx/BlendMode.h"
#include "engine/gfx/Color.h"
#include "engine/gfx/Filter.h"
#include "engine/gfx/Texture.h"
#include "engine/gfx/Transform.h"

namespace zumlet {

/// What a node has gathered from its ancestors by the time it is drawn.
struct DrawState {
    Transform transform;  ///< To the pixels of the window.
    double alpha = 1;
    BlendMode blendMode = BlendMode::Normal;
    bool smooth = true;
};

/// One frame's quads, culled and gathered into batches for the renderer. It knows no GL, and once it has grown to a
/// frame's size it allocates nothing. It points at the textures and filters it is given, so it must be drawn before
/// they change.
class DrawList {
public:
    /// Premultiplied red, green, blue and alpha.
    using Tint = std::array<std::uint8_t, 4>;

    struct Vertex {
        float x, y, u, v;
        Tint tint;
    };

    /// Consecutive quads that one draw call can draw.
    struct Batch {
        Sheet* sheet = nullptr;  ///< None for plain colour and for a layer.
        int layer = 0;           ///< Unless 0, the batch stands for that finished layer and has no quads.
        BlendMode blendMode = BlendMode::Normal;
        bool opaque = false;
        bool smooth = true;
        bool evenTint = true;  ///< All of its quads have the tint below.
        Tint tint{};
        Rect clip;
        int firstQuad = 0;
        int quadCount = 0;
    };

    /// What is drawn into one target. Layer 0 is the window; each other belongs to a filter, and comes after the layer
    /// that shows it.
    struct Layer {
        std::vector<Batch> batches;
        const Filter* filter = nullptr;
        Rect bounds;  ///< Whole pixels of the window.
        int parent = 0;
        bool covered = false;  ///< Its first quad is opaque and fills its bounds.
        Rect outerClip;
    };

    /// Starts a frame that shows `viewport`, in pixels of the window, at so many pixels to a stage unit.
    void begin(const Rect& viewport, double pixelsPerUnit);

    /// A texture with its top left corner at the origin.
    void addTexture(const Texture& texture, const DrawState& state, Color color = 0xFFFFFF);

    /// The `part` of a texture, stretched over `area`.
    void addTexturePart(const Texture& texture, const Rect& part, const Rect& area, const DrawState& state,
                        Color color);

    void addRectangle(const Rect& area, const DrawState& state, Color color);

    /// In pixels of the window.
    const Rect& clip() const { return _clip; }
    void setClip(const Rect& clip);

    /// What is added between these two goes through the filter, and is then blended as one picture.
    void beginLayer(const Filter& filter);
    void endLayer(double alpha, BlendMode blendMode);

    const Rect& viewport() const { return _viewport; }
    double pixelsPerUnit() const { return _pixelsPerUnit; }
    std::span<const Vertex> vertices() const { return _vertices; }
    std::span<const Layer> layers() const { return {_layers.data(), _layerCount}; }
    int batchCount() const;
    int quadCount() const;

private:
    void addQuad(const Texture::Placement* texture, const Rect& source, const Rect& area, const DrawState& state,
                 Color color);
    Batch& batchFor(const Batch& wanted, bool large);
    void openLayer(const Filter* filter);
    void include(const Rect& box);

    std::vector<Vertex> _vertices;
    std::vector<Layer> _layers;
    std::size_t _layerCount = 0;
    int _current = 0;
    Rect _viewport;
    Rect _clip;
    double _pixelsPerUnit = 1;
};

}  // namespace zumlet
