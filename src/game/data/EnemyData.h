#pragma once

#include <string_view>

#include "game/data/AI.h"
#include "game/data/Path.h"

namespace zumlet {

class PathTable;

/// A kind of enemy, in design pixels and pixels per frame at 60 frames a second.
struct EnemyKind {
    /// For kinds that carry no pollen but leave some when a timer boss takes them along.
    static constexpr double DEFAULT_POLLEN_SPEED = 5;

    int visualType = 0;
    int width = 0;
    int height = 0;
    int HP = 0;
    int speed = 0;
    bool sideWays = false;
    int energyItems = 0;  ///< How many pollen items it drops.
    double powerUp = 0;   ///< The share of the energy bar that each is worth.
    double powerUpSpeed = DEFAULT_POLLEN_SPEED;
    RotationMode rotationMode = RotationMode::pointDirection;
    double scoreMod = 1;
    EnemyArea area{};
};

/// A path name after it has been looked up.
struct PathChoice {
    enum class Kind { path, random, continuePath };

    static PathChoice of(const PathData* path) { return {Kind::path, path}; }
    static PathChoice random() { return {Kind::random, nullptr}; }
    static PathChoice continuePath() { return {Kind::continuePath, nullptr}; }

    bool isRandom() const { return kind == Kind::random; }
    bool isContinuePath() const { return kind == Kind::continuePath; }

    Kind kind = Kind::path;
    const PathData* path = nullptr;
};

/// A kind with a preset, scaled for the screen, the frame rate and the difficulty.
struct EnemyRecord {
    double width = 0;
    double height = 0;
    bool sideWays = false;
    int HP = 0;
    bool respawnOnDie = false;

    bool hasPath = false;
    Path pathData;
    bool followPlayer = false;
    double speed = 0;  ///< 0: the path's own timing.
    RotationMode rotationMode = RotationMode::pointDirection;
    EnemyArea area;
    double percMoving = 0;
    bool moveAfterHit = false;

    double percShooting = 0;  ///< A chance each frame at 60, rolled once for each such frame.
    ShootSpeed shootSpeed;
    ShooterType shooterType = ShooterType::movementDirection;
    ShootMod shootMod;
    ShotType shotType = ShotType::nonDestructible;
    double shotMaxY = 0;

    int energyItems = 0;
    double powerUp = 0;
    double powerUpSpeed = 0;
    int score = 0;
};

/// Gives meaning to the two numbers that describe an enemy: its visual type (look, size, toughness, drops) and its
/// AI type (behaviour).
class EnemyData {
public:
    /// The table must outlive every enemy.
    static void init(const PathTable& paths);

    /// A name that the table does not hold is logged and gives a path without steps.
    static PathChoice findPath(std::string_view pathType);

    /// `AI_level` is an AI type for a path and an AI level for a random mover.
    static EnemyRecord getData(PathChoice pathType, int visualType, int AI_level);

    /// An unlisted kind has no size, hit points or speed.
    static EnemyKind getEnemyBasicData(int enemyType);
};

}  // namespace zumlet
