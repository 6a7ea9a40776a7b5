#pragma once

#include <memory>
#include <string>

#include "engine/display/AnimationSequence.h"
#include "engine/display/Tweens.h"
#include "engine/scene/GameObject.h"
#include "game/data/LevelRecords.h"

namespace zumlet {

/// One drawn piece of scenery: a grid of overlapping tiles, a black fill, or a looping animation. It hangs from its top
/// left corner, and the scenery moves it.
class BackgroundLayer : public GameObject {
public:
    /// Layers of this asset fade out and in with the cave mask.
    static constexpr std::string_view HIDEABLE_LAYER_ID = "temp_cave_fill";

    /// Null, after a log line, if the item cannot be drawn.
    static std::unique_ptr<BackgroundLayer> build(const StageItemData& item, Point offset);

    /// A single still picture: the one kind of item that leaves the screen, and so the kind that a spare layer shows.
    static bool isSinglePicture(const StageItemData& item);

    BackgroundLayer();

    /// Shows a single picture in place of what it showed, exactly as a new layer would; false, after a log line, if
    /// the picture cannot be drawn. Only a layer that showed a single picture can be given one.
    bool reuse(const StageItemData& item, Point offset);
    bool isReusable() const { return _reusable; }

    const std::string& asset() const { return _asset; }
    int originalX() const { return _originalX; }
    int originalY() const { return _originalY; }
    double parallaxDepth() const { return _parallaxDepth; }

    void update(double seconds) override;

    /// Each moves it by one frame's scroll step, and takes an endless fill back by whole tiles.
    void scrollLeft(double step);
    void scrollVertically(double step);

    /// Only single items are ever gone, once they are twice their size off the screen.
    bool isGoneLeft() const;
    bool isGoneBelow(double screenBottom) const;

    void reveal(bool shown);
    void setWaterEffect();
    void removeFilters();

private:
    /// The tiles along one axis.
    struct TileRun {
        int whole = 1;
        int step = 0;
        double lastScale = 0;  ///< Of one more tile, unless 0.

        int count() const { return whole + (lastScale > 0 ? 1 : 0); }
        double scaleOf(int index) const { return index < whole ? 1 : lastScale; }
    };

    static TileRun planRun(int lengthToFill, double textureLength, bool constantLoop);
    void place(const StageItemData& item, Point offset);
    void resetLook();
    bool addContent(const StageItemData& item);
    bool addTiles(const StageItemData& item, const BackgroundItemData& fill);
    bool addAnimation(const StageItemData& item);
    void applyLook(const StageItemData& item);

    std::string _asset;
    FillMode _subType = FillMode::MODE_NONE;
    int _originalX = 0;
    int _originalY = 0;
    double _parallaxDepth = 0;
    bool _reusable = false;

    Container _container;
    AnimationSequence* _animation = nullptr;
    TileRun _columns;
    TileRun _rows;
    bool _constantLoop = false;
    int _finalW = 0;
    int _finalH = 0;
    Tweens _fade;
    Connection _ripples;
};

}  // namespace zumlet
