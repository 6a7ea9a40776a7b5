#pragma once

namespace zumlet {

/// The collision categories. Power-ups carry `energyItem`, like pollen, so nothing carries `powerUp`.
enum class Category {
    player,
    playerBullet,
    enemyBullet,
    powerUp,
    energyItem,
    enemy,
    timerBoss,
    energyBullet,
    obstacle
};

}  // namespace zumlet
