#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/gfx/BlendMode.h"

namespace zumlet {

/// Where an item stands in its level file, so that a complaint about it can say so.
struct ItemOrigin {
    int level = 0;
    std::size_t index = 0;

    void logSkipped(std::string_view reason) const;
};

/// How a scenery item covers the screen.
enum class FillMode {
    MODE_NONE,
    MODE_INDIVIDUAL_ITEM,
    MODE_FILL_HORIZONTAL_SCREEN,
    MODE_FILL_VERTICAL_SCREEN,
    MODE_FILL_HORIZONTAL_AREA,
    MODE_FILL_VERTICAL_AREA,
    MODE_FILL_HORIZONTAL_GET_ROWS,
    MODE_FILL_VERTICAL_GET_COLUMNS,
    MODE_FILL_AREA,
};

/// A piece of scenery. Positions and sizes are whole pixels of the running screen.
struct StageItemData {
    static constexpr std::string_view TYPE_BACKGROUND = "background", TYPE_ENEMY = "enemy", TYPE_EVENT = "event",
                                      TYPE_COLLISION = "collision", TYPE_REFERENCES = "references";

    ItemOrigin origin;
    std::string asset;
    FillMode subType = FillMode::MODE_NONE;
    double depth = 0;  ///< Its parallax factor and its draw group.
    int x = 0;
    int y = 0;
    int w = 0;
    int h = 0;
    int rotation = 0;  ///< Degrees.

    // 0 leaves these three as they are.
    double scaleX = 0;
    double scaleY = 0;
    double alpha = 0;  ///< Percent.

    bool isHD = false;  ///< Shown in high detail,
    bool isLD = false;  ///< in low detail,
    bool isAD = false;  ///< or in both.
    int FPS = 0;        ///< 0 for a still picture.

    std::optional<BlendMode> blendMode;
    bool isWater = false;
};

/// An obstacle box, centred on its point. Its size is that of the file's reference for its asset.
struct CollisionEventData : StageItemData {};

/// The area that a scenery item's tiles cover; 0 stands for a single column or row.
struct BackgroundItemData {
    using enum FillMode;

    explicit BackgroundItemData(const StageItemData& item);

    int widthToFill = 0;
    int heightToFill = 0;
    bool constantLoop = false;
};

/// An enemy waiting for the stage to reach it.
struct EnemyEventData {
    ItemOrigin origin;
    double x = 0;
    double y = 0;
    double depth = 0;
    std::string path_type;
    int AI_type = 0;
    int visual_type = 0;
    bool isBoss = false;
    bool isMiniBoss = false;
};

/// An order of a stage's script.
struct StageEvent {
    enum class Type {
        none,
        speed,
        playSong,
        playSongOnce,
        nextSong,
        stopSong,
        playFx,
        endStage,
        gameOver,
        enableStageCompleteAfterNoEnemiesScreen,
        createMaskCave,
        hideMaskCave,
        setMaskCaveSize,
        displayExclamationBaloon,
        displayExclamationBaloonAt,
        shakeCamera,
        releaseParticle,
        loadAtlas,
        unloadTexture,
    };

    ItemOrigin origin;
    double x = 0;
    double y = 0;
    Type type = Type::none;
    std::string value;
    std::array<double, 4> numbers{};  ///< Those in `value`, for the types that take any.
};

/// The items of one level file by kind, each list in the file's order.
struct LevelItems {
    std::vector<StageItemData> scenery;
    std::vector<EnemyEventData> enemies;
    std::vector<StageEvent> events;
    std::vector<CollisionEventData> obstacles;
};

}  // namespace zumlet
