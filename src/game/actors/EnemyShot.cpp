/*
 * Flies one enemy shot from firing until it leaves play. The constructor fixes size, picture and
 * destructibility by shot type and leaves the shot out of play. initVars puts it in play and
 * settles its course: aimed once at the player, or straight along the given speed. From then on
 * update moves it each frame, by the stored velocity or, for the random kind, by the given speed
 * plus a fresh draw, and retires it beyond the screen.
 */
#include "game/actors/EnemyShot.h"

#include <algorithm>

#include "game/actors/Player.h"
#include "game/actors/Stage.h"
#include "game/core/Category.h"
#include "game/core/Main.h"
#include "game/util/CustomVector.h"
#include "game/util/Random.h"

namespace zumlet {

namespace {

struct ShotKind {
    std::string_view texturePrefix;
    double width;
    double height;
    bool destructible;
};

/// In the order of `ShotType`.
constexpr ShotKind KINDS[] = {
    {"directionalShot_", 20, 10, true},  {"destructibleShot_", 10, 10, true},  {"nonDestructibleShot_", 8, 8, false},
    {"directionalShot2_", 20, 10, true}, {"destructibleShot2_", 10, 10, true}, {"nonDestructibleShot2_", 8, 8, false},
};

constexpr double ANIMATION_RATE = 20;

// The enum value is the index and nothing checks it, so every ShotType needs its own row in KINDS.
const ShotKind& kindOf(ShotType type) {
    return KINDS[static_cast<std::size_t>(type)];
}

}  // namespace

EnemyShot::EnemyShot(Stage& stage, ShotType shotType)
    : Actor(stage, "shot", GameVars::scaled(kindOf(shotType).width), GameVars::scaled(kindOf(shotType).height),
            {Category::enemyBullet, {Category::player, Category::playerBullet, Category::obstacle}}),
      _shotType(shotType),
      _destructible(kindOf(shotType).destructible) {
    drawWithActors(*this, ActorRank::enemyShot);
    showLoop(framesOf(kindOf(shotType).texturePrefix), ANIMATION_RATE);
    disable();
}

// The shot must already stand at its muzzle, since aiming measures from the current position. All
// flight state is set anew here, so nothing of an earlier flight survives in a reused shot.
void EnemyShot::initVars(ShootSpeed shootSpeed, ShooterType shooterType, const ShootMod& shootMod) {
    _shootSpeed = shootSpeed;
    _shooterType = shooterType;
    _shootMod = shootMod;
    sensorTrail = {};
    setInPlay(true);
    if (shooterType == AI::SHOOT_TYPE_LOCK_PLAYER) return aimAtPlayer();

    _velocity = {shootSpeed.x, shootSpeed.y};
    if (_shotType == DIRECTIONAL_SHOT) setRotationDegrees(CustomVector::getRotation(_velocity.x, _velocity.y));
}

// Only the x of the shoot speed counts here, as the speed along the heading. One worth 3.7 design
// pixels a frame is cut to 3, and one worth 0.4, or a negative one, becomes 1.
void EnemyShot::aimAtPlayer() {
    // Whole design pixels a frame, so that the cut is the same at every size and rate. At 0 it would hang in the air
    // for good.
    const int designSpeed = std::max(1, truncate(_shootSpeed.x / GameVars::perFrame(1)));
    // The miss shifts the point aimed at, not the angle, so the same miss turns the shot further
    // off when the player is near.
    const Point offset = _stage.player->position() - position() + GameVars::scaledPoint(randomMiss());
    const double heading = CustomVector::getRotation(offset.x, offset.y);
    const Direction direction = CustomVector::getVectorFromRotation(heading);
    _velocity = Point{direction.vx, direction.vy} * GameVars::perFrame(designSpeed);
    setRotationDegrees(heading);
}

Point EnemyShot::randomMiss() const {
    return {Random::range(_shootMod.minX, _shootMod.maxX), Random::range(_shootMod.minY, _shootMod.maxY)};
}

/// A random miss taken each frame, in design pixels, as a walk that wanders as far in a second at every rate. A draw
/// runs to one past its top, so it drifts towards it.
Point EnemyShot::jitter() const {
    // Equal bounds always draw the same value, which is then the mean itself. Otherwise the extra
    // one at the top counts: -2 to 2 has a mean of 0.5.
    const auto mean = [](double low, double high) { return low == high ? low : (low + high + 1) / 2; };
    const Point miss = randomMiss();
    return {GameVars::scaled(GameVars::wanderEachFrame(miss.x, mean(_shootMod.minX, _shootMod.maxX))),
            GameVars::scaled(GameVars::wanderEachFrame(miss.y, mean(_shootMod.minY, _shootMod.maxY)))};
}

void EnemyShot::update(double seconds) {
    view.advance(seconds);
    const bool jitters = _shooterType == AI::SHOOT_TYPE_FIXED_DIRECTION_RANDOM;
    const Point step = jitters ? Point{_shootSpeed.x, _shootSpeed.y} + jitter() : _velocity;
    setPosition(x + step.x, y + step.y);
    sensorTrail = GameVars::beyondDesignFrame(step);
    // The margin is one whole sensor size on every side, so a sensor 20 wide stays in play until x
    // is below -20.
    if (x < -sensorWidth || x > GameVars::SCREEN_X + sensorWidth || y < -sensorHeight ||
        y > GameVars::SCREEN_Y_KEEP_RATIO + sensorHeight) {
        disable();
    }
}

void EnemyShot::flyOn(double frames) {
    const bool jitters = _shooterType == AI::SHOOT_TYPE_FIXED_DIRECTION_RANDOM;
    const Point step = jitters ? Point{_shootSpeed.x, _shootSpeed.y} : _velocity;
    setPosition(x + step.x * frames, y + step.y * frames);
}

// It does not look at _destructible, so the caller decides whether a hit may destroy this shot.
void EnemyShot::disableByHit() {
    Main::instance().addPoints(GameVars::SCORE_SHOT_HITS_SHOT);
    disable();
}

}  // namespace zumlet
