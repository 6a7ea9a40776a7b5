/*
 * Builds textures as light handles: each points to a constant placement, which names a shared
 * sheet and says what part of it to show and how large. Regions make new placements on the same
 * sheet, while disposal and coverage act on the sheet itself and so reach all who share it. A
 * banded texture fills its sheet from the top before it is wrapped in a placement.
 */
#include "engine/gfx/Texture.h"

#include "engine/gfx/Sheet.h"

namespace zumlet {
namespace {

Rect scaled(const Rect& rect, double factorX, double factorY) {
    return {rect.x * factorX, rect.y * factorY, rect.width * factorX, rect.height * factorY};
}

}  // namespace

Texture::Texture(Bitmap bitmap, double scale, Reload reload) {
    // Read before the bitmap is moved into the sheet.
    const bool opaque = bitmap.opaque;
    *this = Texture(std::make_shared<Sheet>(std::move(bitmap), std::move(reload)), scale, opaque);
}

Texture::Texture(std::shared_ptr<Sheet> sheet, double scale, bool opaque) {
    const double width = sheet->size().width / scale;
    const double height = sheet->size().height / scale;
    std::vector<TexturePiece> pieces;
    // An opaque picture is drawn whole, so it needs no pieces.
    if (!opaque) {
        pieces = sheet->piecesOf(
            {0, 0, static_cast<double>(sheet->size().width), static_cast<double>(sheet->size().height)});
    }
    _placement = std::make_shared<Placement>(Placement{.sheet = std::move(sheet),
                                                       .source = {0, 0, 1, 1},
                                                       .content = {0, 0, width, height},
                                                       .width = width,
                                                       .height = height,
                                                       .scale = scale,
                                                       .opaque = opaque,
                                                       .pieces = std::move(pieces)});
}

Texture Texture::painted(PixelSize size, double scale, Painter painter) {
    Texture texture(std::make_shared<Sheet>(size, std::move(painter)), scale, false);
    // A placement is const once it is shared, so a changed copy takes its place.
    Placement placement = *texture._placement;
    placement.alwaysSmooth = true;
    texture._placement = std::make_shared<Placement>(std::move(placement));
    return texture;
}

Texture Texture::region(const TextureRegion& region) const {
    const PixelSize size = pixelSize();
    // Also catches an empty texture, whose size is zero, before its placement is read and the size
    // is divided by.
    if (size.width <= 0 || size.height <= 0) return {};
    const Rect& area = region.area;
    const Rect frame = region.frame.value_or(Rect{0, 0, area.width, area.height});
    // With a scale of 2 and a resolution of 0.5, one stored pixel covers one unit: an area 40 wide
    // with a frame of {-3, 0, 50, 50} is shown 40 wide, 3 units in, in a texture 50 wide.
    const double pixelsPerUnit = _placement->scale * region.resolution;

    const bool opaque = region.opaque || _placement->opaque;
    Texture piece;
    // The area counts from the whole picture's corner, even when this texture is itself a region.
    piece._placement = std::make_shared<Placement>(Placement{
        .sheet = _placement->sheet,
        .source = scaled(area, 1.0 / size.width, 1.0 / size.height),
        .content = scaled({-frame.x, -frame.y, area.width, area.height}, 1 / pixelsPerUnit, 1 / pixelsPerUnit),
        .width = frame.width / pixelsPerUnit,
        .height = frame.height / pixelsPerUnit,
        .scale = _placement->scale,
        .opaque = opaque,
        .alwaysSmooth = region.resolution != 1,
        .pieces = opaque ? std::vector<TexturePiece>{} : _placement->sheet->piecesOf(area)});
    return piece;
}

BandedTexture::BandedTexture(PixelSize size, Texture::Reload reload)
    : _size(size), _sheet(std::make_shared<Sheet>(Bitmap{size.width, size.height}, std::move(reload))) {}

void BandedTexture::add(const Bitmap& rows) {
    // The rows received so far give the place of this band, so the count moves on after the call.
    _sheet->receiveRows(_rows, rows);
    _rows += rows.height;
    _opaque = _opaque && rows.opaque;
}

Texture BandedTexture::finish(double scale, KnownPieces known, std::unique_ptr<Coverage> coverage) const {
    // Must come before the texture is made, since its constructor asks the sheet for the pieces.
    _sheet->learn(std::move(known), std::move(coverage));
    return {_sheet, scale, _opaque};
}

PixelSize Texture::pixelSize() const {
    return _placement ? _placement->sheet->size() : PixelSize{};
}

void Texture::forgetCoverage() const {
    if (_placement) _placement->sheet->forgetCoverage();
}

void Texture::dispose() const {
    if (_placement) _placement->sheet->dispose();
}

bool Texture::isDisposed() const {
    return _placement && _placement->sheet->isDisposed();
}

}  // namespace zumlet
