/*
 * Releases a level's items as the scroll passes them. The constructor reads the lists and sets two
 * windows, stretches of the level measured along the scroll axis. On each frame update walks the
 * lists against a window, releases what lies inside, and then moves both windows on by one step.
 * Walked items leave their list whether they were shown or skipped, so none is released twice.
 * Script events act on the stage, which may call back into updateSpeed during the same walk.
 */
#include "game/stage/EventSystem.h"

#include <fmt/core.h>

#include "game/actors/Enemy.h"
#include "game/core/Assets.h"
#include "game/core/FXPlayer.h"
#include "game/core/Main.h"
#include "game/core/MusicPlayer.h"
#include "game/data/GameVars.h"
#include "game/data/LevelFile.h"
#include "game/stage/BackgroundSystem.h"
#include "game/stage/CaveMask.h"
#include "game/stage/InGame.h"

namespace zumlet {
namespace {

using enum Orientation;

constexpr int BASE_DEPTH = GameVars::PLAYER_BG_DEPTH;
// In screens: the width, or the height of the play area, which on a screen cropped top and bottom is less than the
// screen's.
constexpr double ENTRY_EDGE = 1.01;  // Items enter this many screens from the near edge.
constexpr double FIRST_POSITION = 1.05;
// These two set how far the ahead window leads: half a screen to the right or down, three quarters
// of a screen upwards.
constexpr double LOOK_AHEAD = 0.5;
constexpr double LOOK_UP = 0.75;
constexpr double LEVEL_START = -50;  // Design pixels, like the places of the items.

}  // namespace

// Members are initialised in the order of their declaration, so the orientation must stay ahead of
// the speeds that are derived from it.
EventSystem::EventSystem(int level, BackgroundSystem& scenery, InGame* stage)
    : GameObject("event-fetcher"),
      _backgroundEngine(scenery),
      _stage(stage),
      _gameOrientation(StagesData::getBackgroundOrientationFromLevel(level)),
      _originalScrollerSpeed(getScrollerSpeed(_gameOrientation)),
      _scrollerSpeed(_originalScrollerSpeed),
      screenX(truncate(GameVars::SCREEN_X * ENTRY_EDGE)),
      screenY(truncate(GameVars::SCREEN_Y_KEEP_RATIO * ENTRY_EDGE)),
      _allowHD(GameVars::allowHD),
      _items(readLevelFile(Main::instance().assets->loadBGData(level), level)) {
    const double screen = _gameOrientation == SCROLL_RIGHT ? GameVars::SCREEN_X : GameVars::SCREEN_Y_KEEP_RATIO;
    if (_gameOrientation == SCROLL_RIGHT || _gameOrientation == SCROLL_DOWN) {
        // The first window starts just before the level, so the first update releases all that is
        // in view at the start. With a screen of 1000 it ends at 1050 and the ahead window at
        // 1550.
        const double start = GameVars::scaled(LEVEL_START);
        _window = {start, screen * FIRST_POSITION};
        _aheadWindow = {start, _window.current + screen * LOOK_AHEAD};
    } else if (_gameOrientation == SCROLL_UP) {
        // Upwards the places shrink, so current lies below previous. The first update covers the
        // opening screen, from its bottom edge to its top.
        _window = {screen, 0};
        _aheadWindow = {screen, -screen * LOOK_UP};
    } else {
        updateCallEnabled = false;
    }
}

// The sign gives the direction: a negative speed moves the windows towards smaller places.
double EventSystem::getScrollerSpeed(Orientation gameOrientation) {
    switch (gameOrientation) {
        case SCROLL_RIGHT: return GameVars::SCROLLER_SPEED_X;
        case SCROLL_LEFT: return -GameVars::SCROLLER_SPEED_X;
        case SCROLL_DOWN: return GameVars::SCROLLER_SPEED_Y;
        case SCROLL_UP: return -GameVars::SCROLLER_SPEED_Y;
        default: return 0;
    }
}

// Called without arguments it halts all four lists. The windows still advance, so items passed
// while a list is off are not released when it is turned on again.
void EventSystem::updatesOnly(bool background, bool events, bool enemies, bool collisions) {
    _updateBG = background;
    _updateEvents = events;
    _updateEnemies = enemies;
    _updateCollisions = collisions;
}

void EventSystem::updateSpeed(double scrollerSpeed) {
    // Taken from the original speed, so calls don't compound: 50 twice is half speed, not a
    // quarter.
    _scrollerSpeed = _originalScrollerSpeed * scrollerSpeed / 100;
    GameVars::CURRENT_SCROLL_SPEED = _scrollerSpeed;
}

void EventSystem::update(double) {
    if (_stage && _updateEnemies) {
        walk(_items.enemies, _window, [this](const EnemyEventData& item) { releaseEnemy(item); });
    }
    if (_stage && _updateEvents) {
        // A speed event in this walk already changes the step at the end of this same update.
        walk(_items.events, _window, [this](const StageEvent& event) { triggerNewEvent(event); });
    }
    if (_updateBG) {
        walk(_items.scenery, _aheadWindow, [this](const StageItemData& item) { releaseScenery(item); });
    }
    if (_stage && _updateCollisions) {
        // Going up, obstacles are released as early as the scenery, from the ahead window.
        walk(_items.obstacles, _gameOrientation == SCROLL_UP ? _aheadWindow : _window,
             [this](const CollisionEventData& item) {
                 _backgroundEngine.addObstacle(std::make_unique<ObstacleLayer>(*_stage, item, levelToScreenOffset()));
             });
    }
    // The windows move last, so the first update still sees the constructor's stretches. At speed
    // 0 previous equals current and the window is empty, so nothing is released.
    _window.advance(_scrollerSpeed * BASE_DEPTH);
    _aheadWindow.advance(_scrollerSpeed * BASE_DEPTH);
}

/// Backwards: of the items at one place, the later in the file goes first.
template <typename Item, typename Release>
void EventSystem::walk(std::vector<Item>& items, const Window& window, Release release) {
    for (auto item = items.end(); item != items.begin();) {
        --item;
        if (!isInside(window, item->x, item->y)) continue;
        release(*item);
        // The erase returns the item after the gap, and the decrement above then reaches the one
        // before it: with A, B, C, erasing B yields C and the next step visits A. The release must
        // not change this list, or the iterator would be stale.
        item = items.erase(item);
    }
}

bool EventSystem::isInside(const Window& window, double itemX, double itemY) const {
    // One end is open and the other closed, so neighbouring windows neither share a place nor
    // leave one out. A window from 100 to 102.5 takes 100, 101 and 102, and the next, to 105,
    // takes 103 and 104.
    const int place = truncate(_gameOrientation == SCROLL_RIGHT ? itemX : itemY);
    if (_gameOrientation == SCROLL_UP) return window.current < place && place <= window.previous;
    return window.previous <= place && place < window.current;
}

Point EventSystem::levelToScreenOffset() const {
    // The window's current end is at the entry edge, so taking off that edge gives the level
    // position of the screen's near side: 1060 with an edge at 1010 gives 50. Scenery uses this
    // window too, since the ahead window is not where the screen is.
    if (_gameOrientation == SCROLL_RIGHT) return {_window.current - screenX, 0};
    if (_gameOrientation == SCROLL_DOWN) return {0, _window.current - screenY};
    return {0, _window.current};
}

void EventSystem::releaseScenery(const StageItemData& item) {
    if (!BackgroundSystem::canDisplayBackgroundObject(item, _allowHD)) return;
    _backgroundEngine.addNewVisualLayer(item, levelToScreenOffset());
}

void EventSystem::releaseEnemy(const EnemyEventData& item) {
    const PathData* const path = Main::instance().enemyPaths.find(item.path_type);
    if (!path) {
        item.origin.logSkipped(fmt::format("unknown path \"{}\"", item.path_type));
        return;
    }
    // Along the scroll the item's place decided when it enters, not where, so the edge replaces
    // it. The other coordinate is kept, and the path's first step is added to both: an edge of
    // 1010 and a step of 30 give 1040.
    Point entry{item.x, item.y};
    if (_gameOrientation == SCROLL_RIGHT) entry.x = screenX;
    if (_gameOrientation == SCROLL_DOWN) entry.y = screenY;
    if (_gameOrientation == SCROLL_UP) entry.y = 0;
    // A path must have at least one step, as front() on an empty list is undefined.
    const PathStep& first = path->steps.front();
    Enemy& enemy = _stage->placeNewEnemy(item, truncate(entry.x + first.x), truncate(entry.y + first.y));
    if (item.depth != BASE_DEPTH) enemy.setGroup(item.depth);
}

void EventSystem::triggerNewEvent(const StageEvent& event) {
    // Once the game is lost, events are still used up but have no effect.
    if (_stage->isLost()) return;
    Main& main = Main::instance();
    const auto& [first, second, third, fourth] = event.numbers;
    switch (event.type) {
        using enum StageEvent::Type;
        case none: break;
        case speed:
            _stage->updateSpeed(first);
            // Remembered apart from the current speed, because restoreSpeed returns to it after a
            // death has slowed the scroll.
            _stage->lastSetSpeed = first;
            break;
        case playSong: main.musicPlayer->playSong(event.value); break;
        case playSongOnce: main.musicPlayer->playSong(event.value, false); break;
        case nextSong: main.musicPlayer->nextSong(event.value); break;
        case stopSong: main.musicPlayer->stop(); break;
        case playFx: main.fxPlayer->play(event.value); break;
        case endStage: _stage->stageCompleted(); break;
        case gameOver: _stage->gameOver(); break;
        // This just sets a flag. The stage checks it in its own update, so the level can end long
        // after this event.
        case enableStageCompleteAfterNoEnemiesScreen: _stage->_completeWhenNoEnemies = true; break;
        case createMaskCave:
        case hideMaskCave:
        case setMaskCaveSize: triggerCaveEvent(event); break;
        case displayExclamationBaloon: _stage->showBaloonFollowingPlayer(); break;
        case displayExclamationBaloonAt:
            _stage->showExclamationBaloonAt(GameVars::scaledPixels(first), GameVars::scaledPixels(second));
            break;
        case shakeCamera: _stage->setCamShake(truncate(first), true); break;
        case releaseParticle:
            // Tested here, although the stage tests again, so that the log can point to the
            // event's own place in the level file.
            if (_stage->hasExtraParticles(truncate(first))) {
                // The point is in design pixels, like every other place in a level file.
                _stage->releaseExtraParticlesAt(truncate(first), truncate(second), GameVars::scaledPixels(third),
                                                GameVars::scaledPixels(fourth));
            } else {
                event.origin.logSkipped(fmt::format("the stage has no emitter {}", first));
            }
            break;
        case loadAtlas:
        case unloadTexture: triggerAssetEvent(event); break;
    }
}

void EventSystem::triggerCaveEvent(const StageEvent& event) {
    // The mask must be made before it is looked up. On a stage that cannot have one the lookup
    // still gives null, and the event is logged as skipped.
    if (event.type == StageEvent::Type::createMaskCave) _stage->initCaveMask();
    CaveMask* const mask = _stage->caveMask();
    if (!mask) {
        event.origin.logSkipped("there is no cave mask");
    } else if (event.type == StageEvent::Type::hideMaskCave) {
        mask->hide();
    } else if (event.type == StageEvent::Type::setMaskCaveSize) {
        mask->setNewShape(event.numbers[0]);
    }
}

void EventSystem::triggerAssetEvent(const StageEvent& event) {
    Assets& assets = *Main::instance().assets;
    const auto name = Assets::nameOfConstant(event.value);
    if (!name) {
        event.origin.logSkipped(fmt::format("unknown asset constant \"{}\"", event.value));
    } else if (event.type == StageEvent::Type::loadAtlas) {
        assets.loadAsset(*name);
    } else {
        assets.disposeAsset(*name);
    }
}

}  // namespace zumlet
