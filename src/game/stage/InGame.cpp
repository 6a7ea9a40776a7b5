/*
 * Runs a stage from its building to its one outcome. initialize builds the world and starts the
 * first entry flight, and subclasses fill in the player, the level setup and what happens when a
 * flight ends. After that update drives the camera shake, the check for a cleared screen and the
 * final fade. The phase guards it all: it goes from Playing to Completed to Leaving, or straight
 * to Leaving on a bonus stage, or from Playing to Lost, and never back.
 */
#include "game/stage/InGame.h"

#include "engine/runtime/Log.h"
#include "game/actors/BeeSwarm.h"
#include "game/actors/ParticleEmitter.h"
#include "game/actors/Player.h"
#include "game/actors/PoolingSystem.h"
#include "game/core/FXPlayer.h"
#include "game/core/GoogleAnalytics.h"
#include "game/core/Gui.h"
#include "game/core/Main.h"
#include "game/core/MusicPlayer.h"
#include "game/core/TouchPad.h"
#include "game/data/Language.h"
#include "game/stage/BackgroundSystem.h"
#include "game/stage/EventSystem.h"
#include "game/stage/InGameHorizontal.h"
#include "game/stage/InGameVertical.h"
#include "game/util/Random.h"

namespace zumlet {
namespace {

constexpr int STEERING_LESSON_STAGE = 1;
constexpr int POLLEN_LESSON_STAGE = 2;
constexpr int LAST_STAGE_WITHOUT_ADVERT = 10;
constexpr int WATER_STAGE = 15;  // Its ripples are filter enough.

/// A crash sounds from anywhere between the two speakers, with even odds.
constexpr double CRASH_PAN_LEFT = -1, CRASH_PAN_SPREAD = 2;

constexpr double ENTRY_SECONDS = 1;
constexpr int SECONDS_BEFORE_LEAVING = 1;
constexpr int SECONDS_BEFORE_FULL_SPEED = 2;
constexpr double SLOWEST_PERCENT = 1;

/// Each frame at 60 a second.
constexpr double SHAKE_DECAY = 0.2;
constexpr double FADE_STEP = 0.012;

constexpr double DROP_CHANCE_PER_MISSING_LEVEL = 0.02;
constexpr double DROP_SCATTER = 200;

}  // namespace

// Any orientation other than a scroll to the right gets a vertical stage.
std::unique_ptr<InGame> InGame::gotoLevel(int level) {
    if (StagesData::getOrientationFromLevel(level) == Orientation::SCROLL_RIGHT) {
        return std::make_unique<InGameHorizontal>(level);
    }
    return std::make_unique<InGameVertical>(level);
}

// The world is built in initialize and not here, because virtual calls in a constructor would not
// reach the subclass's hooks.
InGame::InGame(int level)
    : Stage(level),
      _game(Main::instance()),
      _isBonus(StagesData::isBonusStage(level)),
      _powerups(StagesData::getPowerupDataFromLevel(level)) {
    touchable = false;
    _game.gameVars.currentLevel = level;
    _game.analytics->pageView(fmt::format("Stage {} #:{}", level, GameVars::DIFFICULTY_LEVEL));
    if (GameVars::DIFFICULTY_LEVEL == GameVars::LEVEL_EASTER_EGG && level != WATER_STAGE) applyRetroFilter();
}

void InGame::applyRetroFilter() {
    if (Random::next() > 0.5) {
        setFilter(PixelateFilter{.cellSize = 5});
    } else {
        setFilter(ScanlineFilter{.spacing = 4});
    }
}

void InGame::initialize() {
    // This comes first: the level reader needs the background, and start needs the player and the
    // pools.
    drawLevel();
    updateGui();
    _eventsFetcher = &spawn<EventSystem>(_level, *bg, this);
    initExtraParticles();
    start();
    _game.GUI->hideVer();
    _game.GUI->show(true);
}

void InGame::drawLevel() {
    // The pools must exist before specificLevelInit, which fills them in both kinds of stage.
    _poolSystem = std::make_unique<PoolingSystem>(*this);
    bg = &spawn<BackgroundSystem>(*this, _level);
    player = &addPlayer();
    bg->setHero(*player);
    specificLevelInit();
    if (_level == STEERING_LESSON_STAGE && GameVars::touchPadEnabled) _game.showInstructionsMove();
    if (_level == POLLEN_LESSON_STAGE) _game.showInstructionsVertical();
}

void InGame::updateGui() {
    _game.setLives();
    if (GameVars::touchPadEnabled) _game._touchPad->setWidth(GameVars::SCREEN_X);
}

void InGame::initExtraParticles() {
    for (const auto& [configuration, texture] : StagesData::specialParticles(_level)) {
        // An emitter's position in this list is the id that events and path steps use, so the
        // table's order matters.
        _specificParticles.push_back(&add<ParticleEmitter>(configuration, texture));
    }
}

void InGame::start() {
    _game.musicPlayer->playSong(StagesData::getLevelSong(_level));
    _game.gameVars.gameStats.currentStageKills = {};
    _game.addLife(true);  // The spawn takes it back.
    spawnPlayer();
    _game.GUI->showMessage(_game._languageTexts->stageTitle(_level));
    _poolSystem->prePoolBullets(true, true, false);
}

void InGame::spawnPlayer() {
    player->setInvincible(true);
    // The flight starts from the last visible life icon, so it has to read that icon before the
    // life is removed.
    moveLifeToPlayer();
    _game.removeLife();
    // After a death this picks up the level that removePowerUp has just lowered, so that call must
    // come before the spawn.
    player->currentPowerUp = _game.gameVars.currentPowerUp;
}

/// The last of the HUD's life icons comes alive and flies to the start.
void InGame::moveLifeToPlayer() {
    const Node& icon = *_game.GUI->latestLifeVisible;
    Node& view = player->view;
    player->setPosition(truncate(icon.x + icon.width() / 2), truncate(icon.y + icon.height() / 2));
    view.rotation = 2 * icon.rotation;
    view.setScale(0.5);

    const Point home = player->getInitialHeroPos();
    // Two tweens of equal length run side by side, one for the view and one for the position. The
    // second alone carries the completion call, so startGame runs once per flight.
    _entryFlight.seconds(ENTRY_SECONDS)
        .ease(Ease::InOutCubic)
        .to(view.rotation, player->_idleRotation)
        .to(view.scaleX, 1)
        .to(view.scaleY, 1);
    _entryFlight.seconds(ENTRY_SECONDS)
        .ease(Ease::InOutCubic)
        .to(player->x, home.x)
        .to(player->y, home.y)
        .onComplete([this] {
            // A gameOver event can end the game while the bee is still flying in.
            if (!isLost()) startGame();
        });
    _game.fxPlayer->play("playerStart");
}

void InGame::update(double seconds) {
    Stage::update(seconds);
    if (_shakeCamera > 0) shakeCamera();
    // With no enemy in use this completes the stage at once, even if enemies are still to come in
    // the level file. The phase check keeps it from firing again.
    if (_completeWhenNoEnemies && _phase == Phase::Playing && !_poolSystem->hasEnemiesInUse()) stageCompleted();
    specificUpdate();
    if (_phase == Phase::Leaving) fadeOut();
}

Enemy& InGame::placeNewEnemy(const EnemyEventData& enemyData, int posX, int posY) {
    return _poolSystem->placeNewEnemy(enemyData, posX, posY);
}

void InGame::addEnemyKill(int enemyType) {
    // Types outside the table are left uncounted, as they would index past its end.
    if (enemyType >= 0 && enemyType < GameStatsData::ENEMY_TYPES)
        ++_game.gameVars.gameStats.currentStageKills[enemyType];
}

bool InGame::checkIfReleasePowerUp() {
    const int missingLevels = _powerups._powerupMax - player->currentPowerUp;
    // The chance rises by 0.02 for each missing level after the first: a base of 0.1 with three
    // levels missing gives 0.14. With none missing, nothing drops.
    return missingLevels > 0 &&
           _powerups._powerupPerc + (missingLevels - 1) * DROP_CHANCE_PER_MISSING_LEVEL > Random::next();
}

void InGame::showBaloonFollowingPlayer() {
    _poolSystem->placeNewWarning(true);
}

void InGame::showExclamationBaloonAt(int posX, int posY) {
    _poolSystem->placeNewWarning(false, posX, posY);
}

void InGame::releaseExtraParticlesAt(int id, double time, int posX, int posY) {
    // Path steps give ids too, so a bad one can arrive here without the event reader's test.
    if (hasExtraParticles(id)) {
        _specificParticles[id]->startAt(posX, posY, time);
    } else {
        logError("paths.json: a step asks for emitter {}, which stage {} does not have; skipped", id, _level);
    }
}

void InGame::setCamShake(int shakeCamera, bool playFX) {
    // This is both the strength and the length of the shake. It loses 0.2 a frame at 60 a second,
    // so 10 lasts about 50 frames.
    _shakeCamera = shakeCamera;
    // A strength of zero or less ends the shake. update no longer moves the camera then, so it
    // must be centred here.
    if (_shakeCamera <= 0) setCameraPosition({});
    if (playFX) _game.fxPlayer->play("boom", CRASH_PAN_LEFT + Random::next() * CRASH_PAN_SPREAD);
}

void InGame::shakeCamera() {
    const Point jolt{1 - 2 * Random::next(), 1 - 2 * Random::next()};
    // The position is set anew from the centre, so the jolts don't add up to a drift.
    setCameraPosition(jolt * GameVars::scaled(_shakeCamera));
    _shakeCamera -= GameVars::stepEachFrame(SHAKE_DECAY);
    if (_shakeCamera <= 0) setCameraPosition({});
}

void InGame::updateSpeed(double scrollerSpeed) {
    // Background and level reader must get the same percentage, or items would be released out of
    // step with the scenery. Both exist once initialize has run.
    bg->updateSpeed(scrollerSpeed);
    _eventsFetcher->updateSpeed(scrollerSpeed);
    _scrollerSpeed = scrollerSpeed;
}

/// A `unit`th lost each frame at 60 a second compounds into more at a lower rate. Speed 0 is final, so a death must
/// never reach it.
void InGame::decreaseSpeedBy(int unit) {
    const double slower = _scrollerSpeed - _scrollerSpeed / GameVars::divisorEachFrame(unit);
    // With a divisor of 20, 100 falls to 95 and then to 90.25. The floor applies while the
    // script's own speed is above 0, so a scroll that the script has stopped is not set moving
    // again.
    updateSpeed(lastSetSpeed > 0 ? std::max(slower, SLOWEST_PERCENT) : slower);
}

void InGame::playerIsGone() {
    // A death after the stage is completed costs nothing and starts no new flight.
    if (_phase != Phase::Playing) return;
    if (_isBonus) {
        endStage();
    } else if (_game.gameVars.lives > 0) {
        removePowerUp();
        spawnPlayer();
        // The delay outlasts the entry flight by a second, and the speed is read when it ends, so
        // a speed event in between counts.
        _speedDelay.executeInSeconds([this] { restoreSpeed(); }, SECONDS_BEFORE_FULL_SPEED);
        _game.analytics->stageEvent("player_killed");
    } else {
        gameOver();
    }
}

/// The levels that a death costs drift back in from beyond the far edge.
void InGame::removePowerUp() {
    const int lost = Main::losePowerNWithDifficulty();
    int& power = _game.gameVars.currentPowerUp;
    power = std::max(1, power - lost);
    // No more items than levels lost, and none beyond the stage's maximum. From power 4 with 2
    // lost, power is 2: a maximum of 5 gives 2 drops, a maximum of 3 gives 1.
    const int drops = std::clamp(_powerups._powerupMax - power, 0, lost);

    // A vertical stage drops them from above the top edge, a side-view stage from beyond the right
    // edge at mid-height.
    const int centreX = truncate(GameVars::SCREEN_X * (isVertical() ? 0.5 : 1.2));
    const int centreY = truncate(GameVars::SCREEN_Y_KEEP_RATIO * (isVertical() ? -0.2 : 0.5));
    const int scatter = GameVars::scaledPixels(DROP_SCATTER);
    for (int i = 0; i < drops; ++i) {
        const int dropX = truncate(centreX + Random::range(-scatter, scatter));
        const int dropY = truncate(centreY + Random::range(-scatter, scatter));
        _poolSystem->createNewPowerUpItem(dropX, dropY, gameOrientation, drops);
    }
}

void InGame::stageCompleted() {
    if (isLost()) return;
    if (_level > LAST_STAGE_WITHOUT_ADVERT) _game.showAd();
    if (isCompleted()) return;
    // Set before the delay starts, so a second call cannot schedule another ending, and gameOver
    // no longer has any effect.
    _phase = Phase::Completed;
    if (playerOrientation == Orientation::SCROLL_RIGHT) sendSwarmAcross();
    _endDelay.executeInSeconds([this] { endStage(); }, SECONDS_BEFORE_LEAVING);
}

void InGame::sendSwarmAcross() {
    const int frameRate = _game.runtime.frameRate();
    BeeSwarm swarm(*this, GameVars::allowHD ? 20 : 4, true);
    // The times are in frames: at 60 a second, 75 and 180.
    swarm.setLeaveTime(1.25 * frameRate, 3 * frameRate);
    swarm.crossScreenFrom(GameVars::VIEW_PORT_RECT_OUTTER, true);
}

void InGame::endStage() {
    // Reached from the delay or directly from a death on a bonus stage. The guard lets the leaving
    // start once.
    if (_phase == Phase::Leaving || isLost()) return;
    _phase = Phase::Leaving;
    bg->removeLayerFilters();
    // A bee that is still flying in leaves from where it is.
    _entryFlight.cancel(player->x);
    _entryFlight.cancel(player->y);
    player->leaveTheScreen();
    // Stored in the game's variables, from which spawnPlayer gives the bee its power again.
    _game.gameVars.currentPowerUp = player->currentPowerUp;
    _game.analytics->stageEvent("level_completed");
}

void InGame::fadeOut() {
    _saturationLevel -= GameVars::stepEachFrame(FADE_STEP);
    // The level falls from 0 to -1 in about 84 frames at 60 a second. Without HD there is no fade,
    // and the interlude follows on the first frame.
    if (GameVars::allowHD && _saturationLevel >= -1) {
        BackgroundSystem::saturate(_saturationLevel, *this);
    } else {
        _game.gotoNextInterlude();
    }
}

void InGame::gameOver() {
    // Only a stage still being played can be lost, so a completed one keeps its result.
    if (_phase != Phase::Playing) return;
    _phase = Phase::Lost;
    killTimer();
    _game.gameOver();
}

}  // namespace zumlet
