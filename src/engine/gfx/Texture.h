#pragma once

#include <functional>
#include <memory>
#include <optional>

#include "engine/gfx/Bitmap.h"
#include "engine/gfx/Coverage.h"
#include "engine/runtime/Geometry.h"

namespace zumlet {

class DrawList;
class Sheet;

/// A piece of a picture, in the picture's stored pixels.
struct TextureRegion {
    Rect area;
    std::optional<Rect> frame;  ///< The piece before it was trimmed, relative to `area`: x and y are 0 or less.
    double resolution = 1;      ///< Pixels stored per pixel shown.
    bool opaque = false;
};

/// A shared handle to a picture on the GPU, or to a piece of one. The picture lives until its last handle goes or until
/// it is disposed. An empty or disposed texture draws nothing. Sizes are in stage units, and need no GL context.
class Texture {
public:
    /// Makes the pixels again after the GL context was lost.
    using Reload = std::function<Bitmap()>;
    using Painter = std::function<void(DrawList&)>;

    /// What it takes to draw the texture.
    struct Placement {
        std::shared_ptr<Sheet> sheet;
        Rect source;   ///< In the sheet, from 0 to 1.
        Rect content;  ///< Where those pixels lie in the untrimmed picture.
        double width = 0;
        double height = 0;
        double scale = 1;  ///< The whole picture's pixels per stage unit.
        bool opaque = false;
        bool alwaysSmooth = false;  ///< Its pixels are not the size of the others, so unfiltered it would look broken.
        std::vector<TexturePiece> pieces;  ///< Of `content`; none if it is drawn whole.
    };

    Texture() = default;

    /// Shown at its size in pixels divided by `scale`. The pixels go to the GPU at once and are not kept.
    explicit Texture(Bitmap bitmap, double scale = 1, Reload reload = {});

    /// A picture that the renderer paints before its first use, and again after a lost context.
    static Texture painted(PixelSize size, double scale, Painter painter);

    /// A piece of this texture's whole picture.
    Texture region(const TextureRegion& region) const;

    double width() const { return _placement ? _placement->width : 0; }
    double height() const { return _placement ? _placement->height : 0; }

    /// The whole picture's size as stored.
    PixelSize pixelSize() const;

    /// Lets go of what the picture's rows showed, once its regions have been made: a region made later is drawn whole.
    void forgetCoverage() const;

    /// Frees the whole picture, for every handle and region that shares it. They keep their sizes.
    void dispose() const;
    bool isDisposed() const;

    explicit operator bool() const { return _placement != nullptr; }
    friend bool operator==(const Texture&, const Texture&) = default;

    const Placement* placement() const { return _placement.get(); }

private:
    friend class BandedTexture;

    Texture(std::shared_ptr<Sheet> sheet, double scale, bool opaque);

    std::shared_ptr<const Placement> _placement;
};

/// A picture that goes to the GPU a band of rows at a time, from the top, so that it is never in memory whole beside
/// its copy there. It is a texture once the last row is in.
class BandedTexture {
public:
    BandedTexture(PixelSize size, Texture::Reload reload);

    /// The next rows, as wide as the picture.
    void add(const Bitmap& rows);
    bool isComplete() const { return _rows >= _size.height; }

    /// Shown at its size in pixels divided by `scale`, and drawn as the pieces that the loader worked out from its
    /// rows: those `known`, and any other that the rows' `coverage` gives until it is forgotten.
    Texture finish(double scale, KnownPieces known = {}, std::unique_ptr<Coverage> coverage = {}) const;

private:
    PixelSize _size;
    std::shared_ptr<Sheet> _sheet;
    int _rows = 0;
    bool _opaque = true;
};

}  // namespace zumlet
