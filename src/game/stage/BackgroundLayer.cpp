/*
 * Builds and moves one piece of scenery from a stage record. Building places the layer, then fills
 * its container with tiles, a black quad or an animation, and then applies scale, opacity,
 * rotation and effects, because the later steps measure what the earlier ones made. The scenery
 * then scrolls the layer each frame, wraps endless fills by whole tiles and asks whether single
 * items have gone. A layer that held one still picture can be given another without a new
 * container or image. Fades act on the container's alpha and ripples on its filter, while position
 * and scale belong to the layer itself.
 */
#include "game/stage/BackgroundLayer.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>

#include "engine/display/Image.h"
#include "engine/display/Quad.h"
#include "engine/gfx/Noise.h"
#include "game/core/Assets.h"
#include "game/core/Main.h"
#include "game/data/GameVars.h"
#include "game/util/CustomVector.h"
#include "game/util/Decimals.h"

namespace zumlet {
namespace {

constexpr std::string_view BLACK_FILL_ID = "cave_fill";
constexpr int PIXEL_BLEEDING = 2;  // Neighbouring tiles overlap, so that no seam opens between them.
constexpr double MOST_TILES = 4096;
constexpr double REVEAL_SECONDS = 0.5;
constexpr std::size_t NAME_ROOM = 31;  // Longer than any asset's name, so that a layer used again needs no more.

namespace water {
constexpr Point NOISE_BASE{200, 20};
constexpr int OCTAVES = 2;
constexpr int SEED = 5;
constexpr Point DISPLACEMENT{40, 80};
constexpr double DRIFT_PER_SECOND = 50;
constexpr double MAP_RESOLUTION = 0.5;  // The noise is smooth, and has to be made in the middle of a frame.
}  // namespace water

/// What lies just behind or before the plane of the game moves with it.
double parallaxOf(double depth) {
    // Depths within 1 of the player's plane scroll at exactly its rate, so scenery next to it does
    // not slide against it. The drawing group still uses the raw depth, so the order of drawing is
    // kept.
    return std::abs(depth - GameVars::PLAYER_BG_DEPTH) <= 1 ? GameVars::PLAYER_BG_DEPTH : depth;
}

}  // namespace

// The order matters: `addContent` reads the asset name that `place` stores, and `applyLook`
// measures the finished content. Only a layer whose content was made is marked reusable.
std::unique_ptr<BackgroundLayer> BackgroundLayer::build(const StageItemData& item, Point offset) {
    auto layer = std::make_unique<BackgroundLayer>();
    layer->place(item, offset);
    if (!layer->addContent(item)) return nullptr;
    layer->applyLook(item);
    layer->_reusable = isSinglePicture(item);
    return layer;
}

// `reuse` casts the container's first child to an Image, so animations and the black quad are
// ruled out. Water is ruled out too, as `resetLook` leaves the filter alone.
bool BackgroundLayer::isSinglePicture(const StageItemData& item) {
    return item.subType == FillMode::MODE_INDIVIDUAL_ITEM && item.FPS <= 0 && item.asset != BLACK_FILL_ID &&
           !item.isWater;
}

BackgroundLayer::BackgroundLayer() : GameObject("scenario") {
    // Only `addAnimation` turns updates back on. `update` uses `_animation` unchecked, so the two
    // must be set together.
    updateCallEnabled = false;
    _asset.reserve(NAME_ROOM);
    attach(_container);
}

bool BackgroundLayer::reuse(const StageItemData& item, Point offset) {
    if (!_reusable || !isSinglePicture(item)) return false;
    // The texture is fetched before anything changes, so a failed call leaves the layer as it was
    // and still fit for a later picture.
    const Texture texture = Main::instance().assets->getTexture(item.asset);
    if (!texture) return false;
    resetLook();
    place(item, offset);
    static_cast<Image&>(_container.childAt(0)).texture = texture;
    applyLook(item);
    return true;
}

void BackgroundLayer::place(const StageItemData& item, Point offset) {
    _asset = item.asset;
    _subType = item.subType;
    _originalX = truncate(item.x - offset.x);
    _originalY = truncate(item.y - offset.y);
    _parallaxDepth = parallaxOf(item.depth);
    setPosition(item.x - offset.x, item.y - offset.y);
    setGroup(item.depth);
}

/// What `applyLook` may have changed, as a new layer has it.
void BackgroundLayer::resetLook() {
    // A fade still running would go on writing the container's alpha over the new picture's.
    // Rotation needs no reset, since `applyLook` sets it every time, whereas scale, alpha and
    // blend mode are set only when the item gives them.
    _fade.cancelAll();
    scaleX = scaleY = 1;
    _container.alpha = 1;
    blendMode = BlendMode::Inherit;
}

bool BackgroundLayer::addContent(const StageItemData& item) {
    // A frame rate above 0 decides first, whatever the fill mode. Neither an animation nor a black
    // quad sets `_constantLoop`, so neither of them wraps when scrolled.
    if (item.FPS > 0) return addAnimation(item);
    const BackgroundItemData fill(item);
    if (_asset != BLACK_FILL_ID) return addTiles(item, fill);
    _container.add<Quad>(fill.widthToFill, fill.heightToFill, 0x000000);
    return true;
}

// A length of 0 means one unscaled tile. A negative length, or a texture no longer than the
// overlap, gives a count of 0, which `addTiles` refuses.
BackgroundLayer::TileRun BackgroundLayer::planRun(int lengthToFill, double textureLength, bool constantLoop) {
    if (lengthToFill == 0) return {};
    const int step = truncate(textureLength) - PIXEL_BLEEDING;
    if (step <= 0 || lengthToFill < 0) return {.whole = 0};
    const double tiles = static_cast<double>(lengthToFill) / step;
    // The extra tile covers the gap that opens before a wrap. A texture 102 long gives a step of
    // 100, so a length of 1000 takes 10 + 1 tiles; shifted by almost 100, they still cover it.
    if (constantLoop) return {.whole = truncate(std::ceil(tiles)) + 1, .step = step};
    const int whole = truncate(tiles);
    const double lengthWithOverlaps = lengthToFill + PIXEL_BLEEDING * (whole + 1.0);
    return {whole, step, Decimals::returnDecimalsFromDivision(lengthWithOverlaps, step)};
}

bool BackgroundLayer::addTiles(const StageItemData& item, const BackgroundItemData& fill) {
    const Texture texture = Main::instance().assets->getTexture(_asset);
    if (!texture) return false;
    _constantLoop = fill.constantLoop;
    _columns = planRun(fill.widthToFill, texture.width(), _constantLoop);
    _rows = planRun(fill.heightToFill, texture.height(), _constantLoop);
    // The product is taken as a double, so that two large counts cannot overflow an int before the
    // limit is checked.
    const double tiles = static_cast<double>(_columns.count()) * _rows.count();
    if (tiles == 0 || tiles > MOST_TILES) {
        item.origin.logSkipped(fmt::format("a fill of {} tiles of \"{}\"", tiles, _asset));
        return false;
    }
    for (int row = 0; row < _rows.count(); ++row) {
        for (int column = 0; column < _columns.count(); ++column) {
            auto& tile = _container.add<Image>(texture);
            tile.setPosition(_columns.step * column, _rows.step * row);
            // The tile after the whole ones is squeezed to fit, not cropped; the others keep a
            // scale of 1.
            tile.scaleX = _columns.scaleOf(column);
            tile.scaleY = _rows.scaleOf(row);
        }
    }
    return true;
}

bool BackgroundLayer::addAnimation(const StageItemData& item) {
    const TextureAtlas* const atlas = Main::instance().assets->getAtlasFromTextureName(_asset);
    if (!atlas || !atlas->hasPrefix(_asset)) return false;
    _animation = &_container.add<AnimationSequence>();
    _animation->centred = false;
    _animation->add(_asset, atlas->textures(_asset), item.FPS, true);
    updateCallEnabled = true;
    return true;
}

void BackgroundLayer::applyLook(const StageItemData& item) {
    if (_subType == FillMode::MODE_INDIVIDUAL_ITEM) {
        // A scale or alpha of 0 in the record leaves the default in place, so neither can hide an
        // item. Alpha is a percentage: 50 gives 0.5, and 150 is held at 1.
        if (item.scaleX != 0) scaleX = item.scaleX;
        if (item.scaleY != 0) scaleY = item.scaleY;
    }
    if (item.alpha != 0) _container.alpha = std::clamp(item.alpha / 100, 0.0, 1.0);
    rotation = CustomVector::degreesToRadians(item.rotation);
    // Twice the size, read once the scale and rotation are set, is the distance that `isGoneLeft`
    // and `isGoneBelow` wait for. A picture 300 wide is gone when x falls below -600.
    _finalW = truncate(2 * width());
    _finalH = truncate(2 * height());
    if (item.blendMode) blendMode = *item.blendMode;
    if (item.isWater) setWaterEffect();
}

void BackgroundLayer::update(double seconds) {
    _animation->advance(seconds);
}

void BackgroundLayer::scrollLeft(double step) {
    x -= step * _parallaxDepth;
    // Whole steps are taken off, so the tiles look unmoved: with a step of 100, x = -103 becomes
    // -3. An endless run with a length has at least two tiles; a single one has a step of 0, and
    // fmod by that would give NaN.
    if (_constantLoop && _columns.whole > 1 && x < 0) x = std::fmod(x, _columns.step);
}

void BackgroundLayer::scrollVertically(double step) {
    y -= step * _parallaxDepth;
    if (!_constantLoop || _rows.whole <= 1) return;
    // Moving down, y is brought back to 0 or just above the top edge, so no gap opens there: with
    // a step of 100, y = 30 becomes -70 and y = 230 also becomes -70. Moving up, fmod keeps it in
    // the same range, so -103 becomes -3.
    if (step < 0 && y > 0) y -= _rows.step * std::ceil(y / _rows.step);
    if (step > 0 && y < 0) y = std::fmod(y, _rows.step);
}

bool BackgroundLayer::isGoneLeft() const {
    return _subType == FillMode::MODE_INDIVIDUAL_ITEM && x < -_finalW;
}

bool BackgroundLayer::isGoneBelow(double screenBottom) const {
    return _subType == FillMode::MODE_INDIVIDUAL_ITEM && y > screenBottom + _finalH;
}

void BackgroundLayer::reveal(bool shown) {
    _fade.seconds(REVEAL_SECONDS).to(_container.alpha, shown ? 1 : 0);
}

/// A filter's lengths are stage units, so the renderer already scales these to a larger screen.
void BackgroundLayer::setWaterEffect() {
    // The map is no larger than the screen, and at least one pixel each way. At half resolution, a
    // container of 800 by 300 that fits the screen takes 400 by 150 pixels.
    const double mapWidth = std::min<double>(_container.width(), GameVars::SCREEN_X);
    const double mapHeight = std::min<double>(_container.height(), GameVars::SCREEN_Y);
    // Size and base are captured by value, so the function handed to the texture does not depend
    // on this call's locals.
    const auto noise = [size = PixelSize{std::max(1, truncate(mapWidth * water::MAP_RESOLUTION)),
                                         std::max(1, truncate(mapHeight * water::MAP_RESOLUTION))},
                        base = water::NOISE_BASE * GameVars::scaled(water::MAP_RESOLUTION)] {
        return perlinNoise(size, base, water::OCTAVES, water::SEED);
    };
    auto& filter = _container.setFilter(DisplacementMapFilter{.map = Texture(noise(), water::MAP_RESOLUTION, noise),
                                                              .scaleX = GameVars::scaled(water::DISPLACEMENT.x),
                                                              .scaleY = GameVars::scaled(water::DISPLACEMENT.y)});
    // The drift runs on the frame signal, since a still layer's own updates are off. The offset
    // wraps at the map's height and so stays small: at a height of 300, 310 becomes 10.
    _ripples = Runtime::current().frame.connect([&filter](double seconds) {
        const double drifted = filter.mapPoint.y + seconds * GameVars::scaled(water::DRIFT_PER_SECOND);
        filter.mapPoint.y = std::fmod(drifted, filter.map.height());
    });
}

void BackgroundLayer::removeFilters() {
    // The ripple callback holds a reference to the container's filter, so it must be disconnected
    // before the filter is cleared. Destruction keeps the same order, as `_ripples` is declared
    // after `_container`.
    _ripples.disconnect();
    _container.clearFilter();
}

}  // namespace zumlet
