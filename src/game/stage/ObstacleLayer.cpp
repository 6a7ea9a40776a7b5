/*
 * Places an unseen sensor where a stage item says and answers whatever touches it: the player dies
 * and the camera shakes, a shot is disabled.
 */
#include "game/stage/ObstacleLayer.h"

#include "game/actors/EnemyShot.h"
#include "game/actors/Player.h"
#include "game/actors/PlayerShot.h"
#include "game/core/Category.h"
#include "game/stage/InGame.h"

namespace zumlet {
namespace {

constexpr int CRASH_SHAKE = 8;
constexpr SensorFilter FILTER{Category::obstacle, {Category::enemyBullet, Category::playerBullet, Category::player}};

}  // namespace

ObstacleLayer::ObstacleLayer(InGame& stage, const CollisionEventData& item, Point offset)
    : SensorObject("hit", item.w, item.h, FILTER), parallaxDepth(item.depth), _stage(stage) {
    updateCallEnabled = visible = false;
    setPosition(item.x - offset.x, item.y - offset.y);
    // Turned as far as the picture that it lies in.
    setRotationDegrees(item.rotation);
}

void ObstacleLayer::beginContact(SensorObject& other) {
    if (other.is(Category::player)) {
        _stage.player->initDie();
        _stage.setCamShake(CRASH_SHAKE, true);
    } else if (other.is(Category::playerBullet)) {
        static_cast<PlayerShot&>(other).disable(true);
    } else {
        // FILTER lets three categories through, so what is neither player nor player bullet is an
        // enemy bullet. A category added there needs its own branch before this cast.
        static_cast<EnemyShot&>(other).disable();
    }
}

}  // namespace zumlet
