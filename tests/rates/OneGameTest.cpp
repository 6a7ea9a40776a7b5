#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdio>
#include <map>
#include <nlohmann/json.hpp>
#include <numbers>
#include <set>
#include <span>
#include <string>

#include "game/actors/Enemy.h"
#include "game/actors/EnemyShot.h"
#include "game/actors/EnergyItem.h"
#include "game/actors/ExclamationBaloon.h"
#include "game/actors/ExplosionTextured.h"
#include "game/actors/ParticleEmitter.h"
#include "game/actors/Player.h"
#include "game/actors/PlayerShotEnergy.h"
#include "game/actors/PlayerVertical.h"
#include "game/actors/PoolingSystem.h"
#include "game/actors/PowerUpItem.h"
#include "game/actors/SmallBee.h"
#include "game/actors/TimerBoss.h"
#include "game/core/Assets.h"
#include "game/core/Gui.h"
#include "game/screens/EndGame.h"
#include "game/screens/Interlude.h"
#include "game/stage/BackgroundSystem.h"
#include "game/stage/InGame.h"
#include "game/util/CustomVector.h"
#include "harness/GameHarness.h"
#include "rates/Settings.h"

namespace zumlet {
namespace {

/// What each run measures. Distances are shares of the screen's width or of the play area's height, and times are
/// seconds, so that every setting should give the figures of the first.
enum Figure {
    AIMED_SHOT,
    ENEMY_FALL,
    PATHS,
    RIDES,
    ANIMATION,
    KILLS,
    MINI_BOSSES,
    MINI_BOSS_ENTRY,
    ESCORT,
    FADE,
    SHAKE,
    DEATH,
    SCROLL_IN_DEATH,
    SHOTS_IN_DEATH,
    SCENERY_SHIFT,
    EMITTERS_ON_SCREEN,
    MESSAGE_MARGIN,
    TURN,
    WOBBLE,
    POLLEN_DRIFT,
    POLLEN_WANDER,
    POLLEN_SPEED,
    CHASE,
    STAR_SPIN,
    ROLL,
    SIDE_START,
    SHOT_OUT,
    JITTER,
    FIELD_ENTRY,
    RETREAT,
    LOITER_ACROSS,
    LOITER_DOWN,
    BOSS_SENSOR,
    BOSS_CLIMB,
    MINI_BOSS_HEIGHT,
    BOMB_SPEED,
    DIVE_BOSS_TIME,
    DIVE_BOSS_HEIGHT,
    DROPS,
    FIGURE_COUNT
};

/// Within a frame at the slowest rate; the mini-bosses, which come by chance, within three standard deviations of the
/// difference of two counts.
constexpr FigureRule RULES[FIGURE_COUNT] = {
    {"aimed shot, screen widths a second", 0.02},
    {"dying enemy's fall a third of a second in, screen heights a second", 0.02},
    {"the shipped paths that end, seconds in all", 0.02},
    {"where those that ride the scroll end, screen widths on average", 0.02},
    {"an enemy's standing animation, cycles a second", 0.02},
    {"two kills, points", 0},
    {"mini-bosses a second on stage 20", 0.08},
    {"where a mini-boss enters, screen widths", 0.02},
    {"bees that escort the bomb on stage 20", 0.02},
    {"the closing fade, seconds", 0.03},
    {"a camera shake of 8, seconds", 0.03},
    {"the bee's death, seconds", 0.02},
    {"the scroll a second into the bee's death, percent", 0.02},
    {"enemy shots' speed a second into the bee's death, times", 0.02},
    {"scenery shift of stage 2 per depth, screen widths", 0.02},
    {"emitters of stages 15 and 101 started on screen, share", 0},
    {"the message box's side margin, screen widths", 0.02},
    {"an enemy's smooth turn a sixth of a second in, share done", 0.02},
    {"a power-up's wobble, cycles a second", 0.02},
    {"pollen's drift, screen heights a second", 0.03},
    {"pollen's wander about it, screen heights a second", 0.03},
    {"pollen's speed on its way, screen widths a second", 0.02},
    {"the timer boss's chase a sixth of a second in, share of the gap closed", 0.02},
    {"the interlude's stars, turns a second", 0.02},
    {"the short ending's roll, seconds", 0.03},
    {"the side bee's start, play-area heights", 0.02},
    {"an enemy shot's way out through the bottom, seconds", 0.02},
    {"a jittering shot's spread half a second in, play-area heights", 0.02},
    {"where a field enemy waits to come in, play-area heights", 0.02},
    {"a field enemy's retreat from the middle, seconds", 0.02},
    {"a pursuer idling while the bee is away, screen widths a second", 0.02},
    {"the same, play-area heights a second", 0.02},
    {"the timer boss's sensor, play-area heights", 0.02},
    {"the timer boss's climb after a sixth of a second's dive, seconds", 0.02},
    {"where mini-bosses enter, play-area heights on average", 0.02},
    {"the bomb's speed, play-area heights a second", 0.02},
    {"when the boss of stage 8 comes, seconds", 0.005},
    {"where it is at the end of its way in, play-area heights", 0.02},
    {"power-ups dropped again at deaths, the middle of their band, play-area heights", 0.03},
};

using Figures = std::array<double, FIGURE_COUNT>;

/// What only shows: each may differ from its time at 60 frames a second by one frame at its own rate.
enum Blink { HIT_FLICKER, ALMOST_DEAD_CYCLE, BEE_BLINK_CYCLE, SIGN_FADE, EXPLOSION_RUN, BOSS_BURSTS, BLINK_COUNT };

constexpr const char* BLINK_NAMES[BLINK_COUNT] = {
    "a hit's flicker, seconds",
    "an almost dead boss's blinking, seconds a cycle",
    "the bee's blinking after it arrives, seconds a cycle",
    "a warning sign's fade, seconds",
    "a run of eleven explosions, seconds",
    "a falling boss's bursts, seconds apart",
};

using Blinks = std::array<double, BLINK_COUNT>;

constexpr int SHOOT = 'Z';
constexpr int SIDE_STAGE = 3, SCENERY_STAGE = 2, MINI_BOSS_STAGE = 20, DIVE_STAGE = 8;
constexpr int WATER_STAGES[] = {15, 101};
constexpr int STILL_KIND = 12;  ///< Of 30 frames a second and 5 hit points.
constexpr int SILENT = 900;     ///< Keeps the path's timing, never turns or fires.
constexpr int FAST_AIM = 24;    ///< Aims its shots at 13, above the cap.
constexpr int AT_KIND_SPEED = 6;
constexpr int FIELD_KIND = 3, FIELD_LEVEL = 3;
constexpr int STANDS_STILL = 99;  ///< A random level without a row: it neither moves nor fires.
constexpr double MINI_BOSS_SECONDS = 10000;
constexpr double WATER_SECONDS = 45;
constexpr int TURNING = 901;  ///< Keeps the path's timing and turns smoothly towards each step; never fires.
constexpr int POLLEN_WALKS = 20000;
constexpr int LAST_EASY_STAGE = 9;
constexpr int MANY = 99;  ///< Power-ups that may be in play at once.
constexpr int PURSUER = 500;
constexpr double DIVE_BOSS_ENTRY_SECONDS = 2.4;  ///< Its path's first curve.
constexpr int JITTER_WALKS = 20000;
constexpr int DROPPED = 400;

/// Left for a second, then up and left: a turn of 30 degrees, smaller than those that are taken in one frame.
constexpr const char* TURNING_PATH = R"([{"pathID": "turn", "type": "A", "steps": [{"frm": 1, "x": 0, "y": 0},
    {"frm": 61, "x": -200, "y": 0}, {"frm": 121, "x": -373.2, "y": -100}]}])";

/// One run of the real game at a setting. Stage 3 is played empty, as a side stage to place actors on; the others are
/// played as shipped. Detail is high at every rate, so that the closing fade and stage 2's scenery play at 24 frames a
/// second too; the rate itself is fixed when the game starts.
class RateRun : public GameHarness {
public:
    explicit RateRun(const Setting& setting)
        : GameHarness(
              {.capabilities = {.cpuArchitecture = setting.fps == 60 ? "x86" : "ARM", .screen = setting.screen}}),
          _fps(setting.fps) {
        host.putAsset(fmt::format("assets/data/level{}.json", SIDE_STAGE), "[]");
        boot();
        GameVars::allowHD = setting.fps != GameVars::LOW_FPS;
        game().gameVars.gameStats.secretLevelEnabled = true;
        game().saveConfig();
        boot();
        GameVars::allowHD = true;
        EXPECT_EQ(game().runtime.frameRate(), _fps);
    }

    Figures measure() {
        Figures figures{};
        enter(SIDE_STAGE);
        figures[SIDE_START] = bee().y / GameVars::SCREEN_Y_KEEP_RATIO;
        figures[AIMED_SHOT] = aimedShot();
        figures[SHOT_OUT] = shotOut();
        figures[JITTER] = jitterSpread();
        fieldEntryAndRetreat(figures);
        figures[ENEMY_FALL] = enemyFall();
        figures[ANIMATION] = animationCycles();
        figures[KILLS] = killPoints();
        flyShippedPaths(figures);
        measureDeath(figures);
        figures[TURN] = turn();
        figures[WOBBLE] = powerUpWobble();
        pollenWalks(figures);
        figures[SHAKE] = cameraShake();
        figures[FADE] = closingFade();
        figures[MESSAGE_MARGIN] = messageMargin();

        enter(SCENERY_STAGE);
        figures[SCENERY_SHIFT] = sceneryShift();
        enter(MINI_BOSS_STAGE);
        figures[BOSS_SENSOR] = stage()._bossEnemy->sensorHeight / GameVars::SCREEN_Y_KEEP_RATIO;
        bossChase(figures);
        miniBosses(figures);
        figures[ESCORT] = escortBees();
        figures[BOMB_SPEED] = bombSpeed();
        enter(DIVE_STAGE);
        diveBoss(figures);
        figures[EMITTERS_ON_SCREEN] = emittersOnScreen();
        EXPECT_TRUE(errors.empty()) << errors.front();
        figures[STAR_SPIN] = starSpin();
        figures[ROLL] = shortRoll();
        // Last, since its thousands of draws would move every figure of chance that came after it.
        enter(SIDE_STAGE);
        figures[POLLEN_SPEED] = pollenSpeed();
        figures[DROPS] = powerUpDrops();
        return figures;
    }

    Blinks measureBlinks() {
        Blinks blinks{};
        enter(SIDE_STAGE);
        blinks[HIT_FLICKER] = hitFlicker();
        blinks[BEE_BLINK_CYCLE] = beeBlinkCycle();
        blinks[SIGN_FADE] = signFade();
        blinks[EXPLOSION_RUN] = explosionRun();
        blinks[ALMOST_DEAD_CYCLE] = almostDeadCycle();
        blinks[BOSS_BURSTS] = bossBursts();  // The last boss is shot down, and the stage ends.
        return blinks;
    }

private:
    InGame& stage() { return *state<InGame>(); }

    /// From the frame of the hit to the last one drawn as a cut-out.
    double hitFlicker() {
        Enemy& enemy = placeStill(onScreen(0.5, 0.5));
        step();
        enemy.takesHit({0, 0}, 1);
        int frame = 1;
        for (; frame < frames(1); ++frame) {
            step();
            if (enemy.blendMode != BlendMode::Erase) break;
        }
        enemy.takesHit({0, 0}, 1000);
        return seconds(frame);
    }

    /// The frames on which a picture turns to a blend mode, over some seconds: the mean time between them.
    template <typename Picture>
    double cycle(const Picture& picture, BlendMode mode, double over) {
        std::vector<int> starts;
        BlendMode before = picture.blendMode;
        for (int frame = 0; frame < frames(over); ++frame) {
            step();
            if (picture.blendMode == mode && before != mode) starts.push_back(frame);
            before = picture.blendMode;
        }
        EXPECT_GE(starts.size(), 3U);
        return seconds(starts.back() - starts.front()) / static_cast<double>(starts.size() - 1);
    }

    double beeBlinkCycle() {
        bee().setReady();
        return cycle(bee().view, BlendMode::Add, 2);
    }

    double almostDeadCycle() {
        Enemy& boss = placeStill(onScreen(0.5, 0.5));
        boss.makeBoss();
        step();
        boss.takesHit({0, 0}, boss.hitPoints() * 0.9);
        step(frames(0.5));  // Past the hit's own flicker.
        return cycle(boss, BlendMode::Erase, 3);
    }

    /// Those that began since the last call: new ones, and those that were used again.
    int newExplosions() {
        int started = 0;
        stage().forEachObject([&](const GameObject& object) {
            const auto* explosion = dynamic_cast<const ExplosionTextured*>(&object);
            if (!explosion || !explosion->_inUse) return;
            const auto seen = _explosionAlpha.find(explosion);
            if (seen == _explosionAlpha.end() || explosion->alpha > seen->second) ++started;
        });
        _explosionAlpha.clear();
        stage().forEachObject([&](const GameObject& object) {
            const auto* explosion = dynamic_cast<const ExplosionTextured*>(&object);
            if (explosion) _explosionAlpha[explosion] = explosion->_inUse ? explosion->alpha : -1;
        });
        return started;
    }

    /// The frames that begin a run of explosions after a frame without, over some seconds.
    std::vector<int> explosionRuns(double over) {
        std::vector<int> starts;
        bool before = false;
        for (int frame = 0; frame < frames(over); ++frame) {
            step();
            const int started = newExplosions();
            if (started > 0 && !before) starts.push_back(frame);
            before = started > 0;
        }
        return starts;
    }

    double explosionRun() {
        newExplosions();
        stage().newBulkEplosion(GameVars::SCREEN_X / 2, GameVars::SCREEN_Y / 2, 100, 100, 10);
        int first = -1, last = -1, total = 0;
        for (int frame = 0; frame < frames(1); ++frame) {
            step();
            const int started = newExplosions();
            if (started == 0) continue;
            if (first < 0) first = frame;
            last = frame;
            total += started;
        }
        EXPECT_EQ(total, 11);
        return seconds(last - first + 1);
    }

    double bossBursts() {
        Enemy& boss = placeStill(onScreen(0.5, 0.3));
        boss.makeBoss();
        step();
        boss.takesHit({0, 0}, 1e9);
        step(frames(0.5));  // Past the first, larger burst.
        newExplosions();
        const std::vector<int> starts = explosionRuns(1);
        EXPECT_GE(starts.size(), 4U);
        return seconds(starts.back() - starts.front()) / static_cast<double>(starts.size() - 1);
    }

    /// From the first frame it is fainter to the one that hides it.
    double signFade() {
        pools().placeNewWarning(false, truncate(GameVars::SCREEN_X / 2), truncate(GameVars::SCREEN_Y / 2));
        const auto& signs = pools()._warningPool;
        const auto shown = std::ranges::find_if(signs, [](const auto& sign) { return sign->updateCallEnabled; });
        const ExclamationBaloon& sign = **shown;
        int faded = 0;
        for (int frame = 0; sign.visible && frame < frames(10); ++frame) {
            step();
            if (sign.alpha < 1) ++faded;
        }
        return seconds(faded);
    }

    Player& bee() { return *stage().player; }
    PoolingSystem& pools() { return *stage()._poolSystem; }
    double seconds(int frames) const { return static_cast<double>(frames) / _fps; }
    int frames(double seconds) const { return roundHalfUp(seconds * _fps); }

    static Point onScreen(double shareX, double shareY) {
        return {shareX * GameVars::SCREEN_X, shareY * GameVars::SCREEN_Y_KEEP_RATIO};
    }

    /// Through the instruction picture, if the stage shows one, until the bee is ready.
    void enter(int level) {
        GameVars::invinciblePlayer = true;
        ASSERT_TRUE(enterStage(level));
        for (int frame = 0; !(game().playing && bee().isReady()); ++frame) {
            ASSERT_LT(frame, frames(30));
            frame % 20 == 0 ? host.pressKey(SHOOT) : host.releaseKey(SHOOT);
            step();
        }
        host.releaseKey(SHOOT);
        step();
    }

    Enemy& place(const std::string& path, int kind, int preset, Point at) {
        const EnemyEventData record{
            .x = at.x, .y = at.y, .depth = 17, .path_type = path, .AI_type = preset, .visual_type = kind};
        return pools().placeNewEnemy(record, truncate(at.x), truncate(at.y));
    }

    Enemy& placeStill(Point at) {
        return place(std::string(AI::AI_TYPE_RANDOM_MOVE_AND_SHOOT), STILL_KIND, STANDS_STILL, at);
    }

    EnemyShot& fire(const EnemyRecord& record, Point from) {
        pools().createNewEnemyBullet(record.shotType, from.x, from.y, record.shootSpeed, record.shooterType,
                                     record.shootMod);
        for (const auto& shot : pools()._enemyShotPool) {
            if (shot->_inUse && shot->x == from.x && shot->y == from.y) return *shot;
        }
        ADD_FAILURE() << "no shot was fired";
        return *pools()._enemyShotPool.front();
    }

    /// An enemy fires as its record says; the shot is timed over half a second.
    double aimedShot() {
        const EnemyRecord record = EnemyData::getData(PathChoice::continuePath(), STILL_KIND, FAST_AIM);
        const Point from = onScreen(0.8, 0.3);
        const EnemyShot& shot = fire(record, from);
        step(frames(0.5));
        return std::hypot(shot.x - from.x, shot.y - from.y) / GameVars::SCREEN_X / 0.5;
    }

    /// A slow shot fired straight down from the middle, until it leaves play.
    double shotOut() {
        EnemyRecord down = EnemyData::getData(PathChoice::continuePath(), STILL_KIND, SILENT);
        down.shotType = ShotType::destructible;
        down.shooterType = ShooterType::fixedDirection;
        down.shootSpeed = {0, GameVars::perFrame(3)};
        const EnemyShot& shot = fire(down, onScreen(0.3, 0.5));
        int frame = 0;
        for (; shot._inUse && frame < frames(10); ++frame) step();
        return seconds(frame);
    }

    /// Many walks of half a second by one shot that jitters by the miss of a precise aim, from the same point: their
    /// spread about their mean.
    double jitterSpread() {
        EnemyRecord record = EnemyData::getData(PathChoice::continuePath(), STILL_KIND, FAST_AIM);
        record.shotType = ShotType::destructible;
        record.shooterType = AI::SHOOT_TYPE_FIXED_DIRECTION_RANDOM;
        record.shootSpeed = {-GameVars::perFrame(1), 0};
        const Point from = onScreen(0.7, 0.5);
        EnemyShot& shot = fire(record, from);
        double sum = 0, sumOfSquares = 0;
        for (int walk = 0; walk < JITTER_WALKS; ++walk) {
            shot.setPosition(from.x, from.y);
            for (int frame = 0; frame < frames(0.5); ++frame) shot.update(1.0 / _fps);
            const double walked = (shot.y - from.y) / GameVars::SCREEN_Y_KEEP_RATIO;
            sum += walked;
            sumOfSquares += walked * walked;
        }
        shot.x = -GameVars::SCREEN_X;
        shot.update(0);  // Off the screen, it leaves play.
        const double mean = sum / JITTER_WALKS;
        return std::sqrt(sumOfSquares / JITTER_WALKS - mean * mean);
    }

    /// A random mover of a vertical stage's field waits above the screen for its first move; sent away from the
    /// middle, it stops once it is above its area.
    void fieldEntryAndRetreat(Figures& figures) {
        Enemy& mover = placeStill(onScreen(0.5, 0.5));
        mover.respawn();
        figures[FIELD_ENTRY] = mover.y / GameVars::SCREEN_Y_KEEP_RATIO;
        step();  // It shows, and stands.
        const Point middle = onScreen(0.5, 0.5);
        mover.setPosition(middle.x, middle.y);
        mover.goAway();
        int frame = 0;
        for (double before = mover.y; frame < frames(10); ++frame) {
            step();
            if (mover.y == before) break;
            before = mover.y;
        }
        figures[RETREAT] = seconds(frame);
        mover.takesHit({0, 0}, 1000);
    }

    /// Shot down before it moves, an enemy falls by gravity alone.
    double enemyFall() {
        Enemy& enemy = placeStill(onScreen(0.5, 0.2));
        enemy.takesHit({0, 0}, 1000);
        step();  // The death's first step.
        const int fallingFrames = frames(1.0 / 3);
        step(fallingFrames - 1);
        const double before = enemy.y;
        step();
        return (enemy.y - before) * _fps / GameVars::SCREEN_Y_KEEP_RATIO;
    }

    double animationCycles() {
        Enemy& enemy = placeStill(onScreen(0.5, 0.5));
        step();
        const auto frameCount = static_cast<double>(game().assets->getTextures("enemy12_standby_").size());
        int runs = 0;
        const Connection counting = enemy.view.completed.connect([&runs](std::string_view) { ++runs; });
        const double start = static_cast<double>(enemy.view.currentFrame());
        step(frames(2));
        const double advanced = runs * frameCount + static_cast<double>(enemy.view.currentFrame()) - start;
        enemy.takesHit({0, 0}, 1000);
        return advanced / frameCount / 2;
    }

    /// A path enemy whose preset names no speed, and a random mover of a vertical stage's field.
    double killPoints() {
        const int before = game().gameVars.score;
        place(std::string(AI::AI_CONTINUE_PATH), STILL_KIND, AT_KIND_SPEED, onScreen(0.6, 0.5)).takesHit({0, 0}, 1000);
        place(std::string(AI::AI_TYPE_RANDOM_MOVE_AND_SHOOT), FIELD_KIND, FIELD_LEVEL, onScreen(0.7, 0.5))
            .takesHit({0, 0}, 1000);
        step();
        return game().gameVars.score - before;
    }

    /// Every shipped path that does not go on into another, flown at once by enemies that keep its timing.
    void flyShippedPaths(Figures& figures) {
        struct Flight {
            Enemy* enemy;
            bool rides;
            Point last;
        };
        const auto file = host.readAsset("assets/data/paths.json");
        const auto paths = nlohmann::json::parse(file->begin() + 3, file->end());  // After the byte-order mark.
        std::vector<Flight> flights;
        for (const auto& path : paths) {
            // Those that go on into another may loop for ever, and the water's splashes need their stage.
            const bool skipped = std::ranges::any_of(path["steps"], [](const auto& step) {
                const std::string commands = step.value("data", "");
                return std::ranges::any_of(std::array{"newPaths", "doesLoop", "releaseParticle"},
                                           [&](const char* name) { return commands.find(name) != std::string::npos; });
            });
            if (skipped) continue;
            const auto& first = path["steps"][0];
            const Point at{GameVars::SCREEN_X * 1.01 + GameVars::scaled(first["x"].get<double>()),
                           GameVars::scaled(360 + first["y"].get<double>())};
            Enemy& enemy = place(path["pathID"].get<std::string>(), STILL_KIND, SILENT, at);
            flights.push_back({&enemy, path["type"] == "B", at});
        }
        EXPECT_GT(flights.size(), 500U);
        double total = 0, rideEnds = 0;
        int rides = 0;
        for (int frame = 1; frame <= frames(90) && !flights.empty(); ++frame) {
            step();
            std::erase_if(flights, [&](Flight& flight) {
                if (flight.enemy->_inUse) {
                    flight.last = flight.enemy->position();
                    return false;
                }
                total += seconds(frame);
                if (flight.rides) {
                    rideEnds += flight.last.x / GameVars::SCREEN_X;
                    ++rides;
                }
                return true;
            });
        }
        EXPECT_TRUE(flights.empty());
        EXPECT_GT(rides, 20);
        figures[PATHS] = total;
        figures[RIDES] = rideEnds / rides;
    }

    /// The bee dies over a slow shot. The scroll slows and the shot speeds up until the bee has fallen off.
    void measureDeath(Figures& figures) {
        const EnemyRecord record = EnemyData::getData(PathChoice::continuePath(), STILL_KIND, SILENT);
        EnemyRecord slow = record;
        slow.shotType = ShotType::destructible;
        slow.shooterType = ShooterType::fixedDirection;
        slow.shootSpeed = {-GameVars::perFrame(1), 0};
        const Point from = onScreen(0.9, 0.1);
        const EnemyShot& shot = fire(slow, from);
        step();
        const double firstStep = from.x - shot.x;

        GameVars::invinciblePlayer = false;
        ASSERT_TRUE(bee().initDie());
        // A pursuer idles towards a point right of the middle while the bee is away.
        Enemy& pursuer = place(std::string(AI::AI_CONTINUE_PATH), STILL_KIND, PURSUER, onScreen(0.25, 0.25));
        Point idleFrom;
        int frame = 0;
        for (; bee()._isDead && frame < frames(10); ++frame) {
            const double before = shot.x;
            step();
            if (frame == 0) idleFrom = pursuer.position();
            if (frame == frames(0.5)) {
                figures[LOITER_ACROSS] = (pursuer.x - idleFrom.x) / GameVars::SCREEN_X / 0.5;
                figures[LOITER_DOWN] = (pursuer.y - idleFrom.y) / GameVars::SCREEN_Y_KEEP_RATIO / 0.5;
                pursuer.takesHit({0, 0}, 1000);
            }
            if (frame + 1 == _fps) {
                figures[SCROLL_IN_DEATH] = stage().scrollerSpeed();
                figures[SHOTS_IN_DEATH] = (before - shot.x) / firstStep;
            }
        }
        figures[DEATH] = seconds(frame);
        GameVars::invinciblePlayer = true;
        ASSERT_TRUE(runUntil([this] { return bee().isReady(); }));
    }

    /// Up to the frame that puts the camera back.
    double cameraShake() {
        stage().setCamShake(8);
        int frame = 1;
        for (; frame < frames(10); ++frame) {
            step();
            if (stage().cameraPosition() == Point{}) break;
        }
        return seconds(frame);
    }

    double messageMargin() {
        const Gui& hud = *game().GUI;
        for (std::size_t i = 0; i < hud.childCount(); ++i) {
            if (const auto* box = dynamic_cast<const MessageBox*>(&hud.childAt(i))) return box->x / GameVars::SCREEN_X;
        }
        ADD_FAILURE() << "the HUD has no message box";
        return 0;
    }

    double closingFade() {
        stage().endStage();
        int frame = 0;
        for (; !game().hasPendingState() && frame < frames(10); ++frame) step();
        return seconds(frame);
    }

    /// The bee moves across half the screen, and every layer shifts by its depth.
    double sceneryShift() {
        const auto placeBee = [this](double share) {
            bee().x = share * GameVars::SCREEN_X;
            step(2);
        };
        placeBee(0.25);
        std::vector<double> left;
        for (const auto& layer : stage().bg->layers) left.push_back(layer->x);
        placeBee(0.75);
        double shift = 0;
        for (std::size_t i = 0; i < left.size(); ++i) {
            const BackgroundLayer& layer = *stage().bg->layers[i];
            if (layer.parallaxDepth() > 0) shift = std::max(shift, (left[i] - layer.x) / layer.parallaxDepth());
        }
        return shift / GameVars::SCREEN_X;
    }

    /// Each one is shot down as it enters, so that the stage's limit never holds one back.
    void miniBosses(Figures& figures) {
        EXPECT_EQ(stage()._level, MINI_BOSS_STAGE);
        // The roll does not heed the field, which is sent away so that the long count plays quickly.
        stage().retireEnemies();
        // One that came during the stage's entry has flown on from where it entered.
        for (const auto& enemy : pools()._enemyPool) {
            if (enemy->_inUse && enemy->_isAlive && enemy->_visual_type == _miniBossKind) enemy->takesHit({0, 0}, 1e9);
        }
        int entered = 0;
        double heights = 0;
        for (int frame = 0; frame < frames(MINI_BOSS_SECONDS); ++frame) {
            // The bar is kept from filling, so that the bomb never stops the mini-bosses.
            game().gameVars.energyLevel = 0;
            step();
            for (const auto& enemy : pools()._enemyPool) {
                const bool arrived = enemy->_inUse && enemy->_isAlive && enemy->_visual_type == _miniBossKind;
                if (!arrived) continue;
                if (entered == 0) figures[MINI_BOSS_ENTRY] = enemy->x / GameVars::SCREEN_X;
                heights += enemy->y / GameVars::SCREEN_Y_KEEP_RATIO;
                ++entered;
                enemy->takesHit({0, 0}, 1e9);
            }
        }
        figures[MINI_BOSSES] = entered / MINI_BOSS_SECONDS;
        figures[MINI_BOSS_HEIGHT] = heights / entered;
    }

    /// The bees that gather when the bar is full.
    double escortBees() {
        const auto count = [this] {
            int bees = 0;
            stage().forEachObject([&bees](const GameObject& object) {
                if (dynamic_cast<const SmallBee*>(&object)) ++bees;
            });
            return bees;
        };
        EXPECT_TRUE(game().GUI->canUpdateEnergyBar);
        const auto before = count();
        game().addEnergy(1);
        step();
        return static_cast<double>(count() - before);
    }

    /// A special emitter is started at a point, by the stage's script or by a step of a path.
    double emittersOnScreen() {
        int started = 0, inside = 0;
        for (const int level : WATER_STAGES) {
            enter(level);
            std::vector<ParticleEmitter*> emitters;
            for (std::size_t i = 0; i < stage().childCount(); ++i) {
                if (auto* emitter = dynamic_cast<ParticleEmitter*>(&stage().childAt(i))) emitters.push_back(emitter);
            }
            emitters.erase(emitters.begin(), emitters.end() - std::ssize(StagesData::specialParticles(level)));
            std::vector<Point> lastStart(emitters.size(), Point{-1, -1});
            for (int frame = 0; frame < frames(WATER_SECONDS); ++frame) {
                step();
                for (std::size_t i = 0; i < emitters.size(); ++i) {
                    const Point at{emitters[i]->emitterX, emitters[i]->emitterY};
                    if (!emitters[i]->isEmitting() || at == lastStart[i]) continue;
                    lastStart[i] = at;
                    ++started;
                    if (at.x >= 0 && at.x <= GameVars::SCREEN_X && at.y >= 0 && at.y <= GameVars::SCREEN_Y_KEEP_RATIO) {
                        ++inside;
                    }
                }
            }
        }
        EXPECT_GE(started, 8);
        return started > 0 ? static_cast<double>(inside) / started : 0;
    }

    /// The share of its last step's turn that an enemy has made a sixth of a second into it.
    double turn() {
        PathTable shipped =
            std::exchange(game().enemyPaths, PathTable(nlohmann::json::parse(TURNING_PATH), GameVars::REDUCTION_RATIO));
        const Enemy& enemy = place("turn", STILL_KIND, TURNING, onScreen(0.8, 0.5));
        step(frames(0.5));  // Its first step's heading is taken at once.
        const double from = enemy.rotation;
        for (int frame = 0; enemy.rotation == from && frame < frames(3); ++frame) step();
        step(frames(1.0 / 6) - 1);
        const double turned = (enemy.rotation - from) / CustomVector::degreesToRadians(30);
        // It flies the path to its end before the shipped ones come back.
        EXPECT_TRUE(runUntil([&enemy] { return !enemy._inUse; }));
        game().enemyPaths = std::move(shipped);
        return turned;
    }

    /// From the times at which it crosses its line, found between frames.
    double powerUpWobble() {
        const Point from = onScreen(0.95, 0.2);
        const auto& pool = pools()._powerUpPool;
        // Those that the bee's death dropped may still be about.
        const auto idle = std::ranges::find_if(pool, [](const auto& one) { return !one->_inUse; });
        const std::size_t mine = static_cast<std::size_t>(idle - pool.begin());
        pools().createNewPowerUpItem(from.x, from.y, Orientation::SCROLL_RIGHT, MANY);
        const PowerUpItem& item = *pool[mine];
        const double line = std::trunc(from.y);
        std::vector<double> crossings;
        step();  // It takes its place on the wave.
        double before = item.y - line;
        for (int frame = 1; item._inUse && frame < frames(20); ++frame) {
            step();
            if (!item._inUse) break;
            const double now = item.y - line;
            if ((before < 0) != (now < 0)) crossings.push_back(seconds(frame) - seconds(1) * now / (now - before));
            before = now;
        }
        EXPECT_GE(crossings.size(), 6U);
        return (static_cast<double>(crossings.size()) - 1) / 2 / (crossings.back() - crossings.front());
    }

    /// Many walks of a second by one grain, from the same point: their mean, and their spread about it.
    void pollenWalks(Figures& figures) {
        pools().createNewEnergyItem(0, 0, 1, 1);
        EnergyItem& grain = *pools()._energyUpPool.back();
        const Point from = onScreen(0.6, 0.5);
        double sum = 0, sumOfSquares = 0;
        for (int walk = 0; walk < POLLEN_WALKS; ++walk) {
            grain.setPosition(from.x, from.y);
            for (int frame = 0; frame < _fps; ++frame) grain.update(1.0 / _fps);
            const double walked = (grain.y - from.y) / GameVars::SCREEN_Y_KEEP_RATIO;
            sum += walked;
            sumOfSquares += walked * walked;
        }
        const double mean = sum / POLLEN_WALKS;
        figures[POLLEN_DRIFT] = mean;
        figures[POLLEN_WANDER] = std::sqrt(sumOfSquares / POLLEN_WALKS - mean * mean);
        grain.x = -GameVars::SCREEN_X;
        grain.update(0);  // Off the screen, it leaves play.
    }

    /// The mean of many grains' speeds, from a frame of their drift: each grain draws its own when it is made.
    double pollenSpeed() {
        constexpr int GRAINS = 4000;
        constexpr double DESIGN_SPEED = 2;
        constexpr double MARK = -12345;  // Where none of the stage's own pollen is.
        for (int grain = 0; grain < GRAINS; ++grain) pools().createNewEnergyItem(0, MARK, DESIGN_SPEED, 0);
        double sum = 0;
        int counted = 0;
        for (const auto& item : pools()._energyUpPool) {
            if (!item->_inUse || item->y != MARK) continue;
            item->update(1.0 / _fps);
            sum -= item->x;  // It drifts left from 0 by its speed, a frame at a time.
            ++counted;
            item->x = -GameVars::SCREEN_X;
            item->update(0);  // Off the screen, it leaves play.
        }
        EXPECT_EQ(counted, GRAINS);
        return sum / GRAINS * _fps / GameVars::SCREEN_X;
    }

    /// The boss dives at a bee far to its side and climbs back, until it settles at its height; afterwards it is put
    /// back, to wait for its time.
    void bossChase(Figures& figures) {
        TimerBoss& boss = *stage()._bossEnemy;
        const Point home = boss.position();
        bee().x = 0.8 * GameVars::SCREEN_X;
        const double gap = bee().x - boss.x;
        boss._isAttacking = true;
        step(frames(1.0 / 6));
        figures[CHASE] = (boss.x - home.x) / gap;
        boss.returnUp();
        int frame = 0;
        for (; boss.y != home.y && frame < frames(10); ++frame) step();
        figures[BOSS_CLIMB] = seconds(frame);
        boss.setPosition(home.x, home.y);
        boss.timerStart();
    }

    /// The bomb that the full bar brings.
    double bombSpeed() {
        const auto& carrier = static_cast<const PlayerVertical&>(bee());
        EXPECT_TRUE(runUntil([&carrier] { return carrier.energyShot != nullptr; }));
        return carrier.energyShot ? -carrier.energyShot->getSpeed() * _fps / GameVars::SCREEN_Y_KEEP_RATIO : 0;
    }

    /// The boss of a stage that scrolls down: when the scroll brings it, and where its first curve leaves it.
    void diveBoss(Figures& figures) {
        const auto boss = [this]() -> const Enemy* {
            for (const auto& enemy : pools()._enemyPool) {
                if (enemy->_inUse && enemy->isBoss()) return enemy.get();
            }
            return nullptr;
        };
        int frame = 0;
        for (; !boss() && frame < frames(120); ++frame) step();
        ASSERT_TRUE(boss());
        figures[DIVE_BOSS_TIME] = seconds(frame);
        step(frames(DIVE_BOSS_ENTRY_SECONDS));
        figures[DIVE_BOSS_HEIGHT] = boss()->y / GameVars::SCREEN_Y_KEEP_RATIO;
    }

    /// The bee dies again and again; the levels that it loses come back as power-ups from beyond the right edge, each
    /// at its own height, drawn evenly from a band. Each is taken where it is first seen, and the middle of the band is
    /// where the highest and the lowest meet.
    double powerUpDrops() {
        GameVars::setDifficulty(GameVars::LEVEL_NORMAL);  // The interlude's figure left the easiest, which loses none.
        const auto& pool = pools()._powerUpPool;
        std::set<const PowerUpItem*> inPlay;
        for (const auto& item : pool) {
            if (item->_inUse) inPlay.insert(item.get());
        }
        GameVars::invinciblePlayer = false;
        double highest = 1e9, lowest = -1e9;
        int drops = 0;
        for (int frame = 0; drops < DROPPED && frame < frames(20 * DROPPED); ++frame) {
            game().gameVars.lives = 9;
            game().gameVars.currentPowerUp = 1;  // So that a level is lost each time, though never below 1.
            if (bee().isReady()) bee().initDie();
            step();
            for (const auto& item : pool) {
                if (item->_inUse && !inPlay.contains(item.get())) {
                    highest = std::min(highest, item->y);
                    lowest = std::max(lowest, item->y);
                    ++drops;
                    item->x = -GameVars::SCREEN_X;  // Gone at its next step, so that the next death may drop one.
                }
                if (item->_inUse) {
                    inPlay.insert(item.get());
                } else {
                    inPlay.erase(item.get());
                }
            }
        }
        GameVars::invinciblePlayer = true;
        EXPECT_GE(drops, DROPPED);
        return (highest + lowest) / 2 / GameVars::SCREEN_Y_KEEP_RATIO;
    }

    /// The two stars turn opposite ways, by as much.
    double starSpin() {
        enter(LAST_EASY_STAGE);
        GameVars::setDifficulty(GameVars::LEVEL_EASY);
        game().gotoNextInterlude();
        step();
        const Interlude& interlude = *state<Interlude>();
        std::vector<double> before;
        for (std::size_t i = 0; i < interlude.childCount(); ++i) before.push_back(interlude.childAt(i).rotation);
        step(frames(1));
        double turned = 0;
        for (std::size_t i = 0; i < before.size(); ++i) {
            turned = std::max(turned, std::abs(interlude.childAt(i).rotation - before[i]));
        }
        return turned / (2 * std::numbers::pi);
    }

    /// From the interlude after the easiest campaign's last stage, to the game over.
    double shortRoll() {
        EXPECT_TRUE(runUntil([this] { return state<Interlude>()->isTallyOver(); }));
        for (int frame = 0; !state<EndGame>() && frame < frames(30); ++frame) press(SHOOT);
        EXPECT_TRUE(state<EndGame>());
        int frame = 0;
        for (; !game().isGameOver() && frame < frames(600); ++frame) step();
        return seconds(frame);
    }

    std::map<const ExplosionTextured*, double> _explosionAlpha;
    const int _fps;
    const int _miniBossKind = StagesData::getLevelEnemyData(MINI_BOSS_STAGE).miniBossVisual;
};

TEST(OneGame, PlaysAlikeAtEveryFrameRateAndScreenSize) {
    std::vector<Figures> table;
    for (const Setting& setting : SETTINGS) table.push_back(RateRun(setting).measure());

    printSettingNames(68);
    printFigures(table, 68, [](std::size_t figure) { return RULES[figure].name; });

    const Figures& reference = table.front();
    for (std::size_t run = 1; run < table.size(); ++run) {
        for (int figure = 0; figure < FIGURE_COUNT; ++figure) {
            EXPECT_NEAR(table[run][figure], reference[figure], RULES[figure].tolerance * std::abs(reference[figure]))
                << RULES[figure].name << ", at " << SETTINGS[run].name();
        }
    }
}

TEST(OneGame, BlinksKeepTheirTimesAtEveryFrameRate) {
    std::vector<Blinks> table;
    for (const Setting& setting : std::span(SETTINGS).first(3)) table.push_back(RateRun(setting).measureBlinks());

    for (int blink = 0; blink < BLINK_COUNT; ++blink) {
        std::printf("%-56s", BLINK_NAMES[blink]);
        for (const Blinks& blinks : table) std::printf("%10.4f", blinks[blink]);
        std::printf("\n");
        for (std::size_t run = 1; run < table.size(); ++run) {
            EXPECT_NEAR(table[run][blink], table.front()[blink], 1.0 / SETTINGS[run].fps + 1e-9)
                << BLINK_NAMES[blink] << ", at " << SETTINGS[run].name();
        }
    }
}

}  // namespace
}  // namespace zumlet
