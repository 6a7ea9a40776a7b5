#pragma once

#include "engine/scene/GameObject.h"
#include "game/data/LevelRecords.h"
#include "game/data/StagesData.h"

namespace zumlet {

class BackgroundSystem;
class InGame;

/// The level reader. It holds a level file's items and, as the stage scrolls, releases each when the level position
/// passes it: scenery half a screen early, the rest at the edge of the screen.
class EventSystem : public GameObject {
public:
    /// Without a stage, only the scenery is released.
    EventSystem(int level, BackgroundSystem& scenery, InGame* stage = nullptr);

    /// The step per frame at depth 1.
    static double getScrollerSpeed(Orientation gameOrientation);

    void updatesOnly(bool background = false, bool events = false, bool enemies = false, bool collisions = false);

    /// A percentage of the stage's own speed.
    void updateSpeed(double scrollerSpeed);

    void update(double seconds) override;

private:
    /// The stretch of the level that the last frame went over.
    struct Window {
        double previous = 0;
        double current = 0;

        void advance(double step) {
            previous = current;
            current += step;
        }
    };

    template <typename Item, typename Release>
    void walk(std::vector<Item>& items, const Window& window, Release release);
    bool isInside(const Window& window, double x, double y) const;
    Point levelToScreenOffset() const;

    void releaseScenery(const StageItemData& item);
    void releaseEnemy(const EnemyEventData& item);
    void triggerNewEvent(const StageEvent& event);
    void triggerCaveEvent(const StageEvent& event);
    void triggerAssetEvent(const StageEvent& event);

    BackgroundSystem& _backgroundEngine;
    InGame* _stage;
    Orientation _gameOrientation;
    double _originalScrollerSpeed;
    double _scrollerSpeed;
    int screenX;
    int screenY;
    bool _allowHD;
    Window _window;
    Window _aheadWindow;
    LevelItems _items;
    bool _updateBG = true;
    bool _updateEvents = true;
    bool _updateEnemies = true;
    bool _updateCollisions = true;
};

}  // namespace zumlet
