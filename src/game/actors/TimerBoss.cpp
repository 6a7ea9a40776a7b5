/*
 * Runs a boss through waiting, diving, climbing home and dying. When the countdown ends, timeOut
 * retires the enemies and sets _isAttacking, and update then dives each frame until a contact with
 * the player sends the boss back through returnUp. An energy bomb leads to die, then to burst once
 * the death animation is over, and from there to the end of the stage. The update method tests its
 * flags in the order dead, attacking, returning, so returnUp has to clear the attack before a
 * climb can begin.
 */
#include "game/actors/TimerBoss.h"

#include <algorithm>

#include "engine/runtime/Log.h"
#include "game/actors/Player.h"
#include "game/actors/PlayerShotEnergy.h"
#include "game/actors/PoolingSystem.h"
#include "game/actors/Stage.h"
#include "game/core/Category.h"
#include "game/core/GoogleAnalytics.h"
#include "game/core/Main.h"

namespace zumlet {

namespace {

constexpr std::string_view IDLE = "idle_", DIE = "die_", ATTACKING = "attacking_", ON_HIT = "onHit_";
constexpr double ANIMATION_RATE = 15;
constexpr double SIZE = 50;

constexpr double DESCENT_STEP = 2;
constexpr double CHASE_FRAMES = 10, RETURN_FRAMES = 50;
constexpr double HOME_TOLERANCE = 2;

constexpr int POLLEN_GRAINS = 11;
constexpr double POLLEN_SPEED = 7;
constexpr int SECONDS_TO_SWARM_LEAVING = 1, SECONDS_TO_STAGE_END = 3;
constexpr Point PARKING{-300, -100};

}  // namespace

TimerBoss::TimerBoss(Stage& stage, int visual, int seconds)
    : Actor(stage, "timerBoss", GameVars::scaled(SIZE), GameVars::scaled(SIZE),
            {Category::timerBoss, {Category::playerBullet, Category::player, Category::energyBullet}}),
      _countdown(seconds) {
    drawWithActors(*this, ActorRank::enemy);
    // DIE alone plays once, since update waits for it to finish before the burst.
    for (const std::string_view animation : {IDLE, DIE, ATTACKING, ON_HIT}) {
        view.add(std::string(animation), framesOf(fmt::format("timerBoss{}_{}", visual, animation)), ANIMATION_RATE,
                 animation != DIE);
    }
    // Placed after the animations are added, because the height comes from them.
    setPosition(roundHalfUp(GameVars::_gameArea_forEnemiesVertical.centre().x), truncate(view.height() / 2));
    _home = position();

    // Connected before the countdown's own timer, so that it has its say before each tick.
    _clock = Runtime::current().timers.connect([this] { runCountdownIfDue(); });
    _tick = _countdown.timerTick.connect([this] { Main::instance().updateTimer(_countdown.timeLeft); });
    _timeOut = _countdown.timerOut.connect([this] { timeOut(); });
    _animationEnd = view.completed.connect([this](std::string_view) { animationCompleted(); });
    Main::instance().updateTimer(_countdown.timeLeft);
}

void TimerBoss::timerStart() {
    // After timerStop this stays false, so a later start has no effect.
    _counting = !_stopped;
    runCountdownIfDue();
}

void TimerBoss::timerPause() {
    _counting = false;
    runCountdownIfDue();
}

void TimerBoss::timerStop() {
    _stopped = true;
    timerPause();
}

// Called on every clock tick as well as after each change, so a game that stops playing halts the
// countdown without a word to the boss.
void TimerBoss::runCountdownIfDue() {
    if (_counting && Main::instance().playing) {
        _countdown.start();
    } else {
        _countdown.pause();
    }
}

void TimerBoss::timeOut() {
    _stage.retireEnemies();
    _retiredTheField = _isAttacking = true;
    view.play(ATTACKING);
    // Unlike the other stage events' labels, this one has a blank after its first colon.
    Main::instance().analytics->newEvent(GoogleAnalytics::EVENT_GAMEPLAY_INGAME, "time_out",
                                         fmt::format("L: {} #:{}", _stage._level, GameVars::DIFFICULTY_LEVEL));
}

void TimerBoss::update(double seconds) {
    view.advance(seconds);
    const Point before = position();
    if (!_isAlive) {
        // With no death animation to wait for, the burst comes on the first update after the hit.
        if (_inUse && (view.hasFinished() || !view.has(DIE))) burst();
    } else if (_isAttacking) {
        dive();
    } else if (_returning) {
        climb();
    }
    // What it dived or climbed, for the contacts of the next frame; not where it is put away after its death.
    sensorTrail = _isAlive ? GameVars::beyondDesignFrame(position() - before) : Point{};
}

void TimerBoss::dive() {
    const Player& bee = *_stage.player;
    // It closes a share of the gap each frame, compounded so that it closes as fast at every rate.
    x += roundHalfUp((bee.x - x) / GameVars::divisorEachFrame(CHASE_FRAMES));
    // Never below the bee: if the bee is higher, the boss jumps up to its height at once.
    y = std::min(y + GameVars::perFrame(DESCENT_STEP), bee.y);
}

void TimerBoss::climb() {
    const double share = GameVars::divisorEachFrame(RETURN_FRAMES);
    setPosition(x + (_home.x - x) / share, y + (_home.y - y) / share);
    // Closing a share of the gap never quite reaches home, so the last bit is snapped.
    if (y > _home.y + GameVars::scaled(HOME_TOLERANCE)) return;
    y = _home.y;
    _returning = false;
}

void TimerBoss::beginContact(SensorObject& other) {
    if (other.is(Category::player)) {
        touchPlayer();
    } else if (auto* bomb = dynamic_cast<PlayerShotEnergy*>(&other)) {
        bomb->disable();
        die();
    }
}

// Order matters twice: initDie stands first so that it runs even when no enemies were retired, and
// _retiredTheField is read before returnUp clears it.
void TimerBoss::touchPlayer() {
    // A dead bee gets its enemies back when it respawns. One that survives needs them, and their pollen, now.
    if (!_stage.player->initDie() && _retiredTheField) _stage.restoreEnemies();
    _countdown.resetTimer();
    returnUp();
}

void TimerBoss::returnUp() {
    if (!_isAlive) return;
    // A countdown left at zero would have no time to run at the next timerStart.
    if (_countdown.timeLeft == 0) _countdown.resetTimer();
    timerPause();
    view.play(IDLE);
    _isAttacking = _retiredTheField = false;
    _returning = true;
}

void TimerBoss::takesHit() {
    if (_isAlive && !_isAttacking && !_flinching) view.play(ON_HIT);
    _flinching = true;
}

void TimerBoss::animationCompleted() {
    _flinching = false;
    if (_isAlive && !_isAttacking) view.play(IDLE);
}

void TimerBoss::die() {
    playSound("bigExplosion");
    view.play(DIE);
    _isAlive = false;
    setSensing(false);
    timerStop();
    _swarmLeaves.executeInSeconds([this] { _stage.beeSwarmLeaveScreen(); }, SECONDS_TO_SWARM_LEAVING);
}

void TimerBoss::burst() {
    _stage.newBulkEplosion(x, y, sensorWidth, sensorHeight);
    _stage.destroyEnemies();
    for (int i = 0; i < POLLEN_GRAINS; ++i) _stage._poolSystem->createNewEnergyItem(x, y, POLLEN_SPEED, 0);
    // Comes after the explosions and the pollen, because they start from x and y.
    parkAt(PARKING.x, PARKING.y);
    _stageEnds.executeInSeconds([this] { _stage.stageCompleted(); }, SECONDS_TO_STAGE_END);
}

}  // namespace zumlet
