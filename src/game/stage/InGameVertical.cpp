#include "game/stage/InGameVertical.h"

#include "game/actors/ParticleEmitter.h"
#include "game/actors/PlayerVertical.h"
#include "game/actors/PoolingSystem.h"
#include "game/actors/TimerBoss.h"
#include "game/core/FXPlayer.h"
#include "game/core/Gui.h"
#include "game/core/Main.h"
#include "game/data/Language.h"
#include "game/util/Random.h"

namespace zumlet {
namespace {

constexpr double MINI_BOSS_ENTRY_X = -300;
constexpr double MINI_BOSS_BAND = 0.2;  // Of the play area's height.
constexpr double BAR_DRAIN_PER_FRAME = 0.01;
constexpr double FUSE_SECONDS = 2;
constexpr int PROMPT_FRAMES = 300;
constexpr double BOSS_AREA_PER_BEE = 550;  // Square design pixels.
constexpr double SWARM_LEAD = 1.2;         // The swarm is this much faster than the bomb.

}  // namespace

InGameVertical::InGameVertical(int level)
    : InGame(level),
      _enemySet(StagesData::getLevelEnemyData(level)),
      _percMiniBossAppear(GameVars::chanceEachFrame(_enemySet.percMiniBossAppear)) {}

Player& InGameVertical::addPlayer() {
    _bee = &spawn<PlayerVertical>(*this);
    return *_bee;
}

void InGameVertical::specificLevelInit() {
    initSpecificLevelVars();
    createField();
    if (_enemySet.topBossID > 0) addBoss();
    _game.GUI->updateTimerText(0);
}

/// In this order, or the bar would still show what the last stage left in it.
void InGameVertical::initSpecificLevelVars() {
    _game.GUI->canUpdateEnergyBar = true;
    _game.resetEnergy();
}

void InGameVertical::addBoss() {
    _bossEnemy = &spawn<TimerBoss>(*this, _enemySet.topBossID, truncate(_enemySet.timerOut));
}

void InGameVertical::createField() {
    const auto lastKind = static_cast<double>(std::ssize(_enemySet.enemiesVisualID) - 1);
    for (int i = 0; i < _enemySet.maxEnemies; ++i) {
        const int kind = roundHalfUp(Random::next() * lastKind);
        _poolSystem->createNewEnemy(PathChoice::random(), _enemySet.enemiesVisualID[kind],
                                    _enemySet.enemiesAILevel[kind]);
    }
}

void InGameVertical::startGame() {
    _game.revealTimerText(true);
    player->setReady();
    if (std::exchange(_started, true)) {
        restoreEnemies();
    } else {
        placeEnemies();
    }
    timerStart();
    _poolSystem->prePoolBullets(false, false, true);
}

void InGameVertical::specificUpdate() {
    if (_energyIsEmptying) emptyEnergyBar();
    if (_started) rollForMiniBoss();
}

void InGameVertical::rollForMiniBoss() {
    if (Random::next() > _percMiniBossAppear || _currentMiniBoses >= _enemySet.maxMiniBosses) return;
    EnemyEventData miniBoss{
        .AI_type = _enemySet.miniBossIA, .visual_type = _enemySet.miniBossVisual, .isMiniBoss = true};
    miniBoss.path_type = AI::AI_TYPE_RANDOM_MOVE_AND_SHOOT;
    const double entryY = GameVars::UFO_POSITION_Y + Random::next() * MINI_BOSS_BAND * GameVars::SCREEN_Y_KEEP_RATIO;
    placeNewEnemy(miniBoss, GameVars::scaledPixels(MINI_BOSS_ENTRY_X), truncate(entryY));
    ++_currentMiniBoses;
}

void InGameVertical::timerPause() {
    if (_bossEnemy) _bossEnemy->timerPause();
}

/// Closing the menu calls this too. While the bee is away after a death the countdown waits for its entry flight, or
/// the pause would cost the player the seconds of the fall.
void InGameVertical::timerStart() {
    if (_bossEnemy && player->isReady()) _bossEnemy->timerStart();
}

void InGameVertical::killTimer() {
    if (_bossEnemy) _bossEnemy->timerStop();
}

void InGameVertical::returnTimerBoss() {
    if (_bossEnemy) _bossEnemy->returnUp();
}

void InGameVertical::playerHasBeenKilled() {
    timerPause();
    retireEnemies();
}

void InGameVertical::placeEnemies() {
    for (const auto& enemy : _poolSystem->_enemyPool) addObject(*enemy);
}

void InGameVertical::retireEnemies() {
    for (const auto& enemy : _poolSystem->_enemyPool) enemy->goAway();
}

void InGameVertical::restoreEnemies() {
    for (const auto& enemy : _poolSystem->_enemyPool) enemy->respawn();
}

void InGameVertical::destroyEnemies() {
    for (const auto& enemy : _poolSystem->_enemyPool) enemy->totalDie();
    // Only a shot in the air is shot down for points; an idle one was never fired.
    for (const auto& shot : _poolSystem->_enemyShotPool) {
        if (shot->_inUse) shot->disableByHit();
    }
}

void InGameVertical::startEmptyingEnergyBar() {
    _energyBarLengthPerc = 1;
    _energyIsEmptying = true;
    _fuse = &add<ParticleEmitter>(ParticleEmitter::Particle_DynamitePreDetonation_1, "energyUpEmptyParticle_");
    _fuse->start(FUSE_SECONDS);
}

void InGameVertical::playerEnergyGetReady() {
    if (!_bossEnemy) return;
    _bee->getReadyForEnergyBullet();
    _game.fxPlayer->play("bombReady");
    // As many bees for the boss on every screen: its picture and each bee's area shrink alike.
    const double areaPerBee = GameVars::scaled(GameVars::scaled(BOSS_AREA_PER_BEE));
    const int bees = truncate(_bossEnemy->view.width() * _bossEnemy->view.height() / areaPerBee);
    beeSwarm.emplace(*this, GameVars::allowHD ? bees : bees / 4);
    beeSwarm->initInBorders(GameVars::VIEW_PORT_RECT, false, false, true, false);
}

void InGameVertical::emptyEnergyBar() {
    Gui& hud = *_game.GUI;
    _energyBarLengthPerc -= GameVars::stepEachFrame(BAR_DRAIN_PER_FRAME);
    hud.energyBar.setWidth(hud.maxEnergyBarWidth * std::max(0.0, _energyBarLengthPerc));
    _fuse->emitterX = hud.energyBar.x + hud.energyBar.width();
    _fuse->emitterY = hud.energyBar.y;
    if (_energyBarLengthPerc >= 0) return;
    _energyIsEmptying = false;
    if (beeSwarm) announceBomb();
}

void InGameVertical::announceBomb() {
    _bee->hasAllEnergyReady();
    _percMiniBossAppear = 0;
    const Language& texts = *_game._languageTexts;
    // Without a touch pad there is nothing to swipe on, however the bee has fired so far.
    if (!_bee->usingGamepad && GameVars::touchPadEnabled) {
        _game.GUI->showMessage(texts.KILL_BOSS_SWIPE, PROMPT_FRAMES, "drag_up");
    } else if (GameVars::isOUYA) {
        _game.GUI->showMessage(texts.KILL_BOSS_BUTTTON_OUYA, PROMPT_FRAMES, "ouya_a");
    } else {
        _game.GUI->showMessage(texts.KILL_BOSS_BUTTTON_2, PROMPT_FRAMES, "drag_up");
    }
    beeSwarm->fadeIn(_game.runtime.frameRate());
}

void InGameVertical::beeSwarmToBoss(double bulletSpeed) {
    const double bossWidth = _bossEnemy->view.width();
    const double bossHeight = _bossEnemy->view.height();
    const Rect box{_bossEnemy->x - bossWidth / 2, _bossEnemy->y - bossHeight / 2, bossWidth, bossHeight};
    beeSwarm->swarmToBox(box, truncate(std::abs(GameVars::SCREEN_Y_KEEP_RATIO / (bulletSpeed * SWARM_LEAD))), 0, 1);
    _game.fxPlayer->play("bossEscape");
}

void InGameVertical::beeSwarmLeaveScreen() {
    if (beeSwarm) beeSwarm->leaveScreen(GameVars::VIEW_PORT_RECT_OUTTER, false, true, false, true);
}

}  // namespace zumlet
