#pragma once

#include <array>
#include <cstdint>
#include <optional>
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

/// One frame's quads, culled and gathered into batches for the renderer. A quad joins an earlier batch of its material
/// whenever nothing drawn since then lies under it, so actors from different atlases may come in any order. The list
/// knows no GL, and once it has grown to a frame's size it allocates nothing. It points at the textures and filters it
/// is given, so it must be drawn before they change.
class DrawList {
public:
    /// Premultiplied red, green, blue and alpha.
    using Tint = std::array<std::uint8_t, 4>;

    struct Vertex {
        float x, y, u, v;
        Tint tint;
    };

    struct Quad {
        std::array<Vertex, 4> corners;  ///< Clockwise from the texture's top left.
        int next = -1;                  ///< In its batch.

        static Quad of(const Rect& area, const Transform& transform, const Rect& source, Tint tint);

        /// The area it covers if its corners make an upright rectangle, mirrored or not; none for a turned one.
        std::optional<Rect> uprightArea() const;

        /// Of an upright quad, the part over `area`, which lies within it: each of its pixels shows what it showed.
        Quad part(const Rect& area) const;
    };

    /// What the quads of one draw call have in common.
    struct Material {
        Sheet* sheet = nullptr;  ///< None for plain colour.
        BlendMode blendMode = BlendMode::Normal;
        bool opaque = false;
        bool smooth = true;
        Rect clip;

        friend bool operator==(const Material&, const Material&) = default;
    };

    struct Batch {
        Material material;
        int layer = 0;       ///< The layer that it is drawn into.
        int shownLayer = 0;  ///< Unless 0, the batch stands for that finished layer and has no quads.
        Tint tint{};
        bool evenTint = true;  ///< All of its quads have that tint.
        bool large = false;    ///< It holds a large quad, and so keeps its tint even.
        int firstQuad = -1;
        int lastQuad = -1;
    };

    /// What is drawn into one target. Layer 0 is the window; each other belongs to a filter.
    struct Layer {
        const Filter* filter = nullptr;
        Rect bounds;  ///< Whole pixels of the window.
        int parent = 0;
        int shownBy = -1;      ///< The batch that stands for it in its parent; none if nothing was drawn into it.
        int firstBatch = 0;    ///< Its earlier batches are hidden.
        bool covered = false;  ///< An opaque quad fills it.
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
    void setClip(const Rect& clip) { _clip = clip; }

    /// What is added between these two goes through the filter, and is then blended as one picture.
    void beginLayer(const Filter& filter);
    void endLayer(double alpha, BlendMode blendMode);

    const Rect& viewport() const { return _viewport; }
    double pixelsPerUnit() const { return _pixelsPerUnit; }
    std::span<const Quad> quads() const { return _quads; }
    std::span<const Batch> batches() const { return _batches; }
    std::span<const Layer> layers() const { return _layers; }

    /// Whether any of a layer can be seen.
    bool isShown(int layer) const;

    /// How many batches will be drawn.
    int batchCount() const;

private:
    static constexpr int GRID_COLUMNS = 64;
    static constexpr int GRID_ROWS = 36;

    struct Cells {
        int left, top, right, bottom;
    };

    /// The `stored` part of a texture's content, with `toArea` into the node's own units.
    void addStored(const Texture::Placement& texture, const Rect& stored, const Transform& toArea,
                   const DrawState& state, Color color);
    void addQuad(const Texture::Placement* texture, const Rect& source, const Rect& area, const DrawState& state,
                 Color color, bool solid = false, bool wholeIsLarge = false);
    void append(int batch, const Quad& quad);
    int batchForLarge(const Material& material, Tint tint);
    int batchForSmall(const Material& material, Tint tint, const Rect& box);
    int newBatch(const Material& material, Tint tint);
    Cells cellsUnder(const Rect& box) const;
    void include(const Rect& box);

    std::vector<Quad> _quads;
    std::vector<Batch> _batches;
    std::vector<Layer> _layers;
    int _layer = 0;
    Rect _viewport;
    Rect _clip;
    double _pixelsPerUnit = 1;

    /// The last batch that touched each cell of the viewport, and the last that is taken to touch them all.
    std::array<std::array<int, GRID_COLUMNS>, GRID_ROWS> _topBatch{};
    int _lowestOpenBatch = 0;
};

}  // namespace zumlet
