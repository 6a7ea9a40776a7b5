#pragma once

#include <optional>
#include <string_view>

#include "engine/runtime/Geometry.h"

namespace zumlet {

/// How an enemy turns. The numbers are those of the paths file.
enum class RotationMode {
    pointDirection = 0,
    pointDirectionTween = 1,
    lock = 2,
    lockInPlayer = 3,
    pointDirectionSmooth = 4,
    lookHorizontal = 5,
};

/// How an enemy's shot flies.
enum class ShooterType { movementDirection, fixedDirection, fixedDirectionRandom, lockPlayer };

/// The kinds of enemy shot.
enum class ShotType {
    directional,
    destructible,
    nonDestructible,
    directionalBoss,
    destructibleBoss,
    nonDestructibleBoss
};

/// A shot's velocity in pixels per frame. An aimed shot takes its speed from `x` alone.
struct ShootSpeed {
    double x = 0;
    double y = 0;
};

/// By how many design pixels a shot may miss on each axis. A draw between the bounds runs to one past the top, so they
/// stay in design pixels until the shot has drawn its miss.
struct ShootMod {
    double minX = 0;
    double maxX = 0;
    double minY = 0;
    double maxY = 0;
};

/// The part of the screen that an enemy keeps to.
struct EnemyArea {
    static EnemyArea of(const Rect& rect);

    int minX = 0;
    int minY = 0;
    int maxX = 0;
    int maxY = 0;
};

/// A behaviour preset, in design pixels and chances per frame at 60 frames a second.
struct AIData {
    std::optional<double> speed{};  ///< None: the kind's speed.
    RotationMode rotationMode = RotationMode::pointDirection;
    double percShooting = 0;
    ShootSpeed shootSpeed{};
    ShooterType shooterType = ShooterType::movementDirection;
    ShootMod shootMod{};
    ShotType shotType = ShotType::nonDestructible;
    bool followPlayer = false;

    // Random movers only.
    std::optional<EnemyArea> area{};
    double percMoving = 0;
    double shotMaxY = 0;
    bool moveAfterHit = false;
    bool respawnOnDie = false;
};

/// The behaviour presets of the enemies: how fast they fly, how they turn, how often and how they shoot.
class AI {
public:
    static constexpr RotationMode ROTATION_TYPE_POINT_DIRECTION = RotationMode::pointDirection;
    static constexpr RotationMode ROTATION_TYPE_POINT_DIRECTION_TWEEN = RotationMode::pointDirectionTween;
    static constexpr RotationMode ROTATION_TYPE_LOCK = RotationMode::lock;
    static constexpr RotationMode ROTATION_TYPE_LOCK_IN_PLAYER = RotationMode::lockInPlayer;
    static constexpr RotationMode ROTATION_TYPE_POINT_DIRECTION_SMOOTH = RotationMode::pointDirectionSmooth;
    static constexpr RotationMode ROTATION_TYPE_LOCK_IN_PLAYER_LOOK_HORIZONTAL = RotationMode::lookHorizontal;

    static constexpr ShooterType SHOOT_TYPE_MOVEMENT_DIRECTION = ShooterType::movementDirection;
    static constexpr ShooterType SHOOT_TYPE_FIXED_DIRECTION = ShooterType::fixedDirection;
    static constexpr ShooterType SHOOT_TYPE_FIXED_DIRECTION_RANDOM = ShooterType::fixedDirectionRandom;
    static constexpr ShooterType SHOOT_TYPE_LOCK_PLAYER = ShooterType::lockPlayer;

    static constexpr double SPEED_VISUAL = -1;  ///< The speed of the enemy's kind.
    static constexpr double SPEED_PATH = 0;     ///< The timing of the enemy's path.
    static constexpr double SPEED_VERYSLOW = 3;
    static constexpr double SPEED_SLOW = 4;
    static constexpr double SPEED_SLOW_MID = 5;
    static constexpr double SPEED_MID = 6;
    static constexpr double SPEED_MID_HIGH = 7;
    static constexpr double SPEED_HIGH = 8;
    static constexpr double SPEED_HIGH_2 = 10;
    static constexpr double SPEED_HIGH_3 = 12;

    static constexpr double BULLET_SPEED_SLOWEST = 2;
    static constexpr double BULLET_SPEED_SLOWER = 3;
    static constexpr double BULLET_SPEED_SLOW = 4;
    static constexpr double BULLET_SPEED_SLOW_MID = 6;
    static constexpr double BULLET_SPEED_MID = 8;
    static constexpr double BULLET_SPEED_MID_FAST = 10;
    static constexpr double BULLET_SPEED_FAST = 13;

    static constexpr double PERCSHOOT_ULTRA = 0.4;
    static constexpr double PERCSHOOT_VERYHIGH = 0.2;
    static constexpr double PERCSHOOT_HIGH = 0.1;
    static constexpr double PERCSHOOT_MID_HIGH = 0.065;
    static constexpr double PERCSHOOT_MID = 0.03;
    static constexpr double PERCSHOOT_LOW_MID = 0.01;
    static constexpr double PERCSHOOT_LOW = 0.007;
    static constexpr double PERCSHOOT_VERYLOW = 0.002;
    static constexpr double PERCSHOOT_ALMOSTNULL = 0.001;
    static constexpr double PERCSHOOT_NULL = 0;

    static constexpr ShootMod PRECISION_VERYLOW{-200, 200, -120, 250};
    static constexpr ShootMod PRECISION_LOW{-150, 150, -80, 200};
    static constexpr ShootMod PRECISION_MID{-75, 75, -40, 100};
    static constexpr ShootMod PRECISION_HIGH{-10, 10, -10, 10};
    static constexpr ShootMod PRECISION_PRECISE{-1, 1, -1, 1};

    /// The path name of an enemy that has no path and moves at random.
    static constexpr std::string_view AI_TYPE_RANDOM_MOVE_AND_SHOOT = "AI_TYPE_RANDOM_MOVE_AND_SHOOT";
    /// The path name that leaves an enemy on the path it is flying.
    static constexpr std::string_view AI_CONTINUE_PATH = "continuePath";

    /// The preset of an enemy that flies a path or chases the bee. 1000 + n is preset n at the kind's own speed, and
    /// a number without a preset never shoots.
    static AIData getAIPathData(int AiType);
    /// The preset of a random mover. A level without a preset neither moves nor shoots.
    static AIData getAIRandomData(int AI_level);
};

}  // namespace zumlet
