/*
 * Owns the layers and obstacles of one screen and moves them every frame, either scrolling them
 * along the stage's direction or shifting them with the hero. New items pass through the spare
 * layers first, so a still picture that has scrolled away can come back with another texture. Each
 * layer is both owned here and registered with the screen, and the two must stay in step when it
 * is added or put aside. Obstacles also record their last movement for contact checks. Once
 * updates are off, nothing here turns them on again.
 */
#include "game/stage/BackgroundSystem.h"

#include "game/core/Assets.h"
#include "game/core/Main.h"
#include "game/data/GameVars.h"
#include "game/data/LevelFile.h"
#include "game/stage/EventSystem.h"

namespace zumlet {
namespace {

constexpr int HOME_HIVE_STAGE = 2;
constexpr int SWAMP_ROCK_STAGE = 16;

/// An obstacle is dropped when its centre is this far off the play area, in design pixels.
constexpr double OBSTACLE_MARGIN = 100;

}  // namespace

// Members are initialised in the order the class declares them, and later ones read earlier ones:
// `_scrollerSpeed` needs `_originalScrollerSpeed`, and `_needsUpdates` needs `_followsHero`. A
// stage that follows the hero stays still when HD is not allowed.
BackgroundSystem::BackgroundSystem(State& screen, int level, bool drawNow)
    : GameObject("backgroundSystem"),
      _screen(screen),
      _scrollOrientation(StagesData::getBackgroundOrientationFromLevel(level)),
      _followsHero(level == HOME_HIVE_STAGE || level == SWAMP_ROCK_STAGE),
      _originalScrollerSpeed(EventSystem::getScrollerSpeed(_scrollOrientation)),
      _scrollerSpeed(_originalScrollerSpeed),
      _needsUpdates(!_followsHero || GameVars::allowHD) {
    GameVars::CURRENT_SCROLL_SPEED = _scrollerSpeed;
    if (!drawNow) return;
    for (const StageItemData& item : readLevelFile(Main::instance().assets->loadBGData(level), level).scenery) {
        if (canDisplayBackgroundObject(item, GameVars::allowHD)) addNewVisualLayer(item);
    }
}

void BackgroundSystem::update(double) {
    if (!_needsUpdates) return;
    // Following the hero takes precedence over the stage's orientation, so such a stage does not
    // scroll and drops nothing.
    if (_followsHero) {
        shiftWithHero();
    } else if (_scrollOrientation == Orientation::SCROLL_RIGHT) {
        scrollSideways();
    } else if (_scrollOrientation == Orientation::SCROLL_UP || _scrollOrientation == Orientation::SCROLL_DOWN) {
        scrollVertically();
    }
}

void BackgroundSystem::shiftWithHero() {
    if (!_hero) return;
    const double shift = _hero->x * GameVars::BG_MOVES_WITH_HERO_SPEED_X;
    // The place is worked out afresh from the original x, so no error builds up over frames. With
    // a shift of 10, a layer of depth 2 that began at 100 stands at 80.
    for (const auto& layer : layers) layer->x = layer->originalX() - layer->parallaxDepth() * shift;
}

void BackgroundSystem::scrollSideways() {
    for (const auto& layer : layers) layer->scrollLeft(_scrollerSpeed);
    // Layers are tested after they move, but obstacles before, so an obstacle that crosses the
    // margin in this frame is destroyed in the next one.
    dropLayers([](const BackgroundLayer& layer) { return layer.isGoneLeft(); });
    std::erase_if(obstacles, [](const auto& obstacle) { return obstacle->x < -GameVars::scaled(OBSTACLE_MARGIN); });
    for (const auto& obstacle : obstacles) {
        const double step = _scrollerSpeed * obstacle->parallaxDepth;
        obstacle->x -= step;
        // What it scrolled, for the contacts of the next frame.
        obstacle->sensorTrail = GameVars::beyondDesignFrame({-step, 0});
    }
}

void BackgroundSystem::scrollVertically() {
    for (const auto& layer : layers) layer->scrollVertically(_scrollerSpeed);
    // Only SCROLL_UP drops what has left, and only past the bottom edge. With SCROLL_DOWN the
    // layers and obstacles move but are all kept.
    if (_scrollOrientation == Orientation::SCROLL_UP) {
        const double bottom = GameVars::SCREEN_Y_KEEP_RATIO;
        dropLayers([bottom](const BackgroundLayer& layer) { return layer.isGoneBelow(bottom); });
        std::erase_if(obstacles, [bottom](const auto& obstacle) {
            return obstacle->y > bottom + GameVars::scaled(OBSTACLE_MARGIN);
        });
    }
    for (const auto& obstacle : obstacles) {
        const double step = _scrollerSpeed * obstacle->parallaxDepth;
        obstacle->y -= step;
        obstacle->sensorTrail = GameVars::beyondDesignFrame({0, -step});
    }
}

// Resetting or moving a pointer leaves a null in its slot, so the loop runs over an unchanged
// vector and the nulls go in one pass at the end. The layers that stay keep their order.
template <typename Gone>
void BackgroundSystem::dropLayers(Gone isGone) {
    // Room for every layer, so that the spares grow only after a layer has been made.
    _spareLayers.reserve(_spareLayers.size() + layers.size());
    for (auto& layer : layers) {
        if (!isGone(*layer)) continue;
        if (!layer->isReusable()) {
            layer.reset();
            continue;
        }
        // A spare stays alive, so it has to be taken off the screen here; `addNewVisualLayer` adds
        // it again when it is next used.
        _screen.removeObject(*layer);
        _spareLayers.push_back(std::move(layer));
    }
    std::erase(layers, nullptr);
}

void BackgroundSystem::updateSpeed(double scrollerSpeed) {
    // The percentage applies to the original speed, not the current one, so repeated calls do not
    // compound: from a speed of 4, 50 gives 2 however often it is passed.
    _scrollerSpeed = _originalScrollerSpeed * scrollerSpeed / 100;
    if (_scrollerSpeed == 0) _needsUpdates = false;
}

bool BackgroundSystem::canDisplayBackgroundObject(const StageItemData& item, bool allowHD) {
    // For blended and water items this alone decides. One marked `isAD` is still left out when HD
    // is not allowed.
    if (item.blendMode || item.isWater) return allowHD;
    return item.isAD || (allowHD ? item.isHD : item.isLD);
}

// The pointer returned is not owned by the caller. It survives growth of `layers`, since only the
// owning pointers move, but a layer that scrolls away may be destroyed or given another picture.
BackgroundLayer* BackgroundSystem::addNewVisualLayer(const StageItemData& item, Point offset) {
    if ((item.blendMode || item.isWater) && !GameVars::allowHD) return nullptr;
    auto layer = makeLayer(item, offset);
    if (!layer) return nullptr;
    _screen.addObject(*layer);
    return layers.emplace_back(std::move(layer)).get();
}

std::unique_ptr<BackgroundLayer> BackgroundSystem::makeLayer(const StageItemData& item, Point offset) {
    if (_spareLayers.empty() || !BackgroundLayer::isSinglePicture(item)) return BackgroundLayer::build(item, offset);
    // The spare is taken from the list only after it has accepted the picture. If it refuses, it
    // stays there for the next item.
    if (!_spareLayers.back()->reuse(item, offset)) return nullptr;
    auto layer = std::move(_spareLayers.back());
    _spareLayers.pop_back();
    return layer;
}

void BackgroundSystem::addObstacle(std::unique_ptr<ObstacleLayer> obstacle) {
    // The obstacle is stored before the screen sees it, and its address holds while the vector
    // grows.
    _screen.addObject(*obstacles.emplace_back(std::move(obstacle)));
}

void BackgroundSystem::saturate(double saturationLevel, Node& container) {
    // A filter is made only if there is none, and each call replaces its matrix, so the levels of
    // repeated calls do not add up.
    if (!container.hasFilter()) container.setFilter(ColorMatrixFilter{});
    auto* const colours = container.filter<ColorMatrixFilter>();
    if (!colours) return;
    *colours = ColorMatrixFilter::faded(saturationLevel);
}

void BackgroundSystem::removeLayerFilters() {
    for (const auto& layer : layers) layer->removeFilters();
}

void BackgroundSystem::revealCaveTiles(bool status) {
    for (const auto& layer : layers) {
        // The match is on the asset a layer shows now, which `reuse` updates, so a reused layer is
        // judged by its new picture.
        if (layer->asset() == BackgroundLayer::HIDEABLE_LAYER_ID) layer->reveal(status);
    }
}

}  // namespace zumlet
