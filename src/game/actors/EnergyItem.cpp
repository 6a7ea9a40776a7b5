#include "game/actors/EnergyItem.h"

#include "game/actors/Stage.h"
#include "game/core/Category.h"
#include "game/core/Main.h"
#include "game/util/Random.h"

namespace zumlet {

namespace {

constexpr double SIZE = 24;
constexpr double ANIMATION_RATE = 10;
constexpr double SLOWEST = 0.75, FASTEST = 1.15;
constexpr double FALLING_JITTER = 2, DRIFTING_JITTER = 6;
constexpr double RANGE_MEAN = 0.5;  // Of a draw from -n to n + 1.
constexpr double LEFT_LIMIT = -20;
constexpr int POINTS_PER_STAGE = 2;
constexpr int MOST_HIT_POINTS_TO_BE_SHOT = 15;
constexpr double PARKING = -100;

}  // namespace

EnergyItem::EnergyItem(Stage& stage)
    : Actor(stage, "energy", GameVars::scaled(SIZE), GameVars::scaled(SIZE),
            {Category::energyItem, {Category::player, Category::playerBullet}}) {
    setGroup(GameVars::PLAYER_BG_DEPTH, 1);  // Over the scenery of that plane.
    showLoop(heroFramesOf("energyUp_"), ANIMATION_RATE);
    disable();
}

void EnergyItem::initVars(double energySpeed) {
    // Drawn in design pixels a frame: the draw runs a pixel past its reach, which must be a design pixel too.
    _speed = GameVars::perFrame(Random::range(energySpeed * SLOWEST, energySpeed * FASTEST));
    _hitPoints = GameVars::POLEN_HP;
    _flicker.clear(view);
    sensorTrail = {};
    setInPlay(true);
}

void EnergyItem::update(double seconds) {
    view.advance(seconds);
    _flicker.step(view);
    const bool falls = _stage.isVertical();
    if (falls ? y > GameVars::SCREEN_Y_KEEP_RATIO : x < GameVars::scaled(LEFT_LIMIT)) return disable();

    // In design pixels. The draw runs to a pixel past the reach, so the pollen drifts by half a pixel a frame.
    const double reach = falls ? FALLING_JITTER : DRIFTING_JITTER;
    const double jitter = GameVars::scaled(GameVars::wanderEachFrame(Random::range(-reach, reach), RANGE_MEAN));
    const Point before = position();
    falls ? setPosition(x + jitter, y + _speed) : setPosition(x - _speed, y + jitter);
    // What it drifted, for the contacts of the next frame.
    sensorTrail = GameVars::beyondDesignFrame(position() - before);
}

void EnergyItem::beginContact(SensorObject& other) {
    if (other.is(Category::player)) collect();
}

void EnergyItem::collect() {
    if (!_inUse) return;
    playSound("pickEnergy");
    Main::instance().addPoints(GameVars::SCORE_PLAYER_COLLECT_ENERGY + POINTS_PER_STAGE * _stage._level);
    Main::instance().addEnergy(value);
    disable();
}

bool EnergyItem::disableByHit() {
    if (_hitPoints > MOST_HIT_POINTS_TO_BE_SHOT) return false;
    if (--_hitPoints > 0) {
        _flicker.start(view);
        playSound("bugHit");
    } else {
        playSound("shotHitEnergy");
        Main::instance().addPoints(GameVars::SCORE_SHOT_HITS_ENERGY);
        disable();
    }
    return true;
}

void EnergyItem::disable() {
    parkAt(PARKING, PARKING);
}

}  // namespace zumlet
