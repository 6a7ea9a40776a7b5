#pragma once

#include <memory>
#include <vector>

#include "engine/scene/State.h"
#include "game/data/LevelRecords.h"
#include "game/data/StagesData.h"
#include "game/stage/BackgroundLayer.h"
#include "game/stage/ObstacleLayer.h"

namespace zumlet {

/// The scenery of one screen: its layers and obstacle boxes, each scrolled by its own depth and dropped once it has
/// passed. On a stage the level reader feeds it; the title screen and the interlude draw a whole file at once.
class BackgroundSystem : public GameObject {
public:
    /// Its layers are added to `screen`, which must outlive it; the scenery itself is for the caller to add.
    BackgroundSystem(State& screen, int level, bool drawNow = false);

    std::vector<std::unique_ptr<BackgroundLayer>> layers;
    std::vector<std::unique_ptr<ObstacleLayer>> obstacles;

    void update(double seconds) override;

    /// A percentage of the stage's own speed. Once stopped, the scenery never moves again.
    void updateSpeed(double scrollerSpeed);

    /// The bee, for the stages whose scenery shifts with it in place of scrolling.
    void setHero(const Node& hero) { _hero = &hero; }

    static bool canDisplayBackgroundObject(const StageItemData& item, bool allowHD);

    /// Null if the item is not drawn. The offset is subtracted from the item's position. A single picture is shown by
    /// one that has left, if there is one.
    BackgroundLayer* addNewVisualLayer(const StageItemData& item, Point offset = {});
    void addObstacle(std::unique_ptr<ObstacleLayer> obstacle);

    /// From 0, unchanged, to -1, grey. A container that carries another filter keeps that one.
    static void saturate(double saturationLevel, Node& container);
    static void removeSaturate(Node& container) { container.clearFilter(); }

    void removeLayerFilters();
    void revealCaveTiles(bool status);

private:
    void shiftWithHero();
    void scrollSideways();
    void scrollVertically();

    /// A single picture that has left is kept for the next one, so that a steady stage makes none; other layers are
    /// destroyed.
    template <typename Gone>
    void dropLayers(Gone isGone);
    std::unique_ptr<BackgroundLayer> makeLayer(const StageItemData& item, Point offset);

    State& _screen;
    std::vector<std::unique_ptr<BackgroundLayer>> _spareLayers;
    const Node* _hero = nullptr;
    Orientation _scrollOrientation;
    bool _followsHero;
    double _originalScrollerSpeed;
    double _scrollerSpeed;
    bool _needsUpdates;
};

}  // namespace zumlet
