#pragma once

#include "game/actors/Actor.h"
#include "game/data/AI.h"

namespace zumlet {

/// An enemy's bullet. It flies straight, is aimed at the bee once, or jitters; whatever it touches reacts to it.
class EnemyShot : public Actor {
public:
    static constexpr ShotType DIRECTIONAL_SHOT = ShotType::directional, DESTRUCTIBLE_SHOT = ShotType::destructible,
                              NON_DESTRUCTIBLE_SHOT = ShotType::nonDestructible,
                              DIRECTIONAL_SHOT_BOSS = ShotType::directionalBoss,
                              DESTRUCTIBLE_SHOT_BOSS = ShotType::destructibleBoss,
                              NON_DESTRUCTIBLE_SHOT_BOSS = ShotType::nonDestructibleBoss;

    EnemyShot(Stage& stage, ShotType shotType);

    /// Fires it from where it stands.
    void initVars(ShootSpeed shootSpeed, ShooterType shooterType, const ShootMod& shootMod);
    void update(double seconds) override;
    /// Moves it on as far as it flies, leaving its random drift aside, in so many running frames.
    void flyOn(double frames);
    void multiplySpeedBy(double units) { _velocity = _velocity * units; }

    void disable() { setInPlay(false); }
    /// Shot down, for points.
    void disableByHit();

    const ShotType _shotType;
    const bool _destructible;

private:
    void aimAtPlayer();
    /// In design pixels, as the record holds the bounds.
    Point randomMiss() const;
    Point jitter() const;

    ShootSpeed _shootSpeed;
    ShooterType _shooterType = ShooterType::fixedDirection;
    ShootMod _shootMod;
    Point _velocity;
};

}  // namespace zumlet
