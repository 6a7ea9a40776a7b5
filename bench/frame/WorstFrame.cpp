/*
 * Keeps a real stage at a steady, heavy load for as long as the caller goes on. The constructor
 * boots the game, enters the stage, sets up the player and then runs 1200 frames of warm-up. After
 * that the caller repeats the same cycle of refill, logic and batches. Refill comes first because
 * it tops up the enemies and shots that the previous frame used up.
 */
#include "frame/WorstFrame.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "game/actors/Player.h"
#include "game/actors/PoolingSystem.h"
#include "game/stage/EventSystem.h"
#include "game/stage/InGame.h"
#include "game/util/Random.h"

namespace zumlet {
namespace {

constexpr int MEADOW_STAGE = 3;
constexpr int ENEMY_SHOTS = 300;
constexpr int ENEMIES = 60;
constexpr int ENEMY_KINDS[] = {2, 3, 4, 5, 12, 13};
constexpr int HARMLESS_PRESET = 900;
constexpr ShotType SHOT_KINDS[] = {ShotType::directional, ShotType::destructible, ShotType::nonDestructible};
constexpr int FRAMES_BETWEEN_FANS = 10;
constexpr int WARM_UP_FRAMES = 1200;

// An extra life is no part of a steady frame.
constexpr int HIGHEST_SCORE = 9000;

constexpr auto PATHS = R"([{"pathID": "weave", "type": "A", "steps": [{"frm": 1, "x": 0, "y": 0},
    {"frm": 61, "x": -200, "y": 80}, {"frm": 121, "x": -400, "y": -80}, {"frm": 421, "x": -1400, "y": 0}]}])";

// A random place away from the screen's edges and right of its first two fifths.
Point anywhereAhead() {
    return {Random::range(0.4, 0.98) * GameVars::SCREEN_X, Random::range(0.1, 0.9) * GameVars::SCREEN_Y};
}

}  // namespace

WorstFrame::WorstFrame(int crowd, TestHostOptions options) : harness(std::move(options)), _crowd(crowd) {
    Main& game = harness.boot();
    harness.enterStage(MEADOW_STAGE);
    _stage = harness.state<InGame>();
    // The event systems are held to the background, which leaves the number of enemies to
    // refillEnemies.
    _stage->forEachObject([](GameObject& object) {
        if (auto* script = dynamic_cast<EventSystem*>(&object)) script->updatesOnly(/*background=*/true);
    });
    game.enemyPaths = PathTable(nlohmann::json::parse(PATHS), 1);
    // The limit on bullets grows with the crowd, as the number of fans does.
    game.gameVars.maxBullets *= crowd;
    // These are static members, so they stay set after this scene is gone.
    GameVars::invinciblePlayer = GameVars::autoFire = true;
    _stage->player->currentPowerUp = GameVars::MAX_POWERUP;
    harness.host.pressKey('Z');
    for (const int kind : ENEMY_KINDS) {
        _enemies.push_back({.depth = 17, .path_type = "weave", .AI_type = HARMLESS_PRESET, .visual_type = kind});
    }

    for (int frame = 0; frame < WARM_UP_FRAMES; ++frame) {
        // Heavier fire at first, so that the pools of shots and explosions grow past what they will need.
        if (frame < WARM_UP_FRAMES / 2 && frame % FRAMES_BETWEEN_FANS == 0) fireFans(4 * crowd);
        refill();
        runLogic();
        buildBatches();
    }
}

void WorstFrame::refill() {
    // The remainder keeps the score below 9000 without stopping the scoring: 9120 becomes 120.
    harness.game().gameVars.score %= HIGHEST_SCORE;
    harness.host.sounds.played.clear();
    refillEnemies();
    refillEnemyShots();
    // The player's own automatic fire is the first crowd's share, so a crowd of 1 adds no fans
    // here and a crowd of 10 adds nine on every tenth frame.
    if (++_frame % FRAMES_BETWEEN_FANS == 0) fireFans(_crowd - 1);
}

// Tops up each kind on its own, so the mix stays even: 60 enemies over six kinds make 10 of each,
// or 100 of each with a crowd of 10. Enemies that wait unused in the pool are not counted.
void WorstFrame::refillEnemies() {
    for (const EnemyEventData& record : _enemies) {
        auto count = std::ranges::count_if(_stage->_poolSystem->_enemyPool, [&](const auto& enemy) {
            return enemy->_inUse && enemy->_visual_type == record.visual_type;
        });
        for (; count < _crowd * ENEMIES / std::ssize(_enemies); ++count) {
            const Point place = anywhereAhead();
            _stage->placeNewEnemy(record, truncate(place.x), truncate(place.y));
        }
    }
}

void WorstFrame::refillEnemyShots() {
    PoolingSystem& pools = *_stage->_poolSystem;
    const auto fire = [&](ShotType kind) {
        const Point place = anywhereAhead();
        pools.createNewEnemyBullet(kind, place.x, place.y, {-4, Random::range(-1, 1)}, ShooterType::fixedDirection, {});
    };
    // Fills a pool that is still too small. The index picks the kind in turn, so 300 shots are 100
    // of each.
    for (std::size_t i = pools._enemyShotPool.size(); i < std::size_t{ENEMY_SHOTS} * _crowd; ++i) {
        fire(SHOT_KINDS[i % std::size(SHOT_KINDS)]);
    }
    // Once the pool is full, each idle shot asks for one of its own kind, which keeps that mix.
    for (const auto& shot : pools._enemyShotPool) {
        if (!shot->_inUse) fire(shot->_shotType);
    }
}

// Spaces the fans evenly down the screen with none on an edge: four of them start at one, two,
// three and four fifths of its height.
void WorstFrame::fireFans(int count) {
    for (int fan = 1; fan <= count; ++fan) {
        for (const int angle : Player::fan(Orientation::SCROLL_RIGHT, GameVars::MAX_POWERUP)) {
            _stage->_poolSystem->createNewBullet(truncate(_stage->player->x), fan * GameVars::SCREEN_Y / (count + 1),
                                                 angle);
        }
    }
}

}  // namespace zumlet
