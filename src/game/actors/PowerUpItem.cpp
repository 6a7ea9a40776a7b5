/*
 * Flies a pickup across the stage on a sine wobble and hands it to the player on contact. The item
 * is reused: initVars drops it at a point and puts it in play, update moves it each frame, and
 * disable parks it off screen until the next drop, whether it was taken or flew out.
 */
#include "game/actors/PowerUpItem.h"

#include <cmath>

#include "game/actors/Player.h"
#include "game/actors/Stage.h"
#include "game/core/Category.h"
#include "game/core/Main.h"
#include "game/util/Random.h"

namespace zumlet {

namespace {

constexpr double SIZE = 18;
constexpr double ANIMATION_RATE = 10;
constexpr double SPEED = 3;
constexpr double WOBBLE = 45, WOBBLE_STEP = 0.08, LARGEST_PHASE = 10;
constexpr int POINTS = 500;
constexpr double PARKING = -100;

}  // namespace

PowerUpItem::PowerUpItem(Stage& stage)
    : Actor(stage, "powerUp", GameVars::scaled(SIZE), GameVars::scaled(SIZE),
            {Category::energyItem, {Category::player, Category::playerBullet}}) {
    drawWithActors(*this, ActorRank::playerShot);
    showLoop(heroFramesOf("powerUp_"), ANIMATION_RATE);
    disable();
}

void PowerUpItem::initVars(Orientation gameOrientation, double posX, double posY) {
    _falls = gameOrientation == Orientation::SCROLL_UP;
    // Ten radians are more than a full turn of 6.28, so a drop can start anywhere on the wave.
    _phase = Random::next() * LARGEST_PHASE;
    _anchor = {std::trunc(posX), std::trunc(posY)};
    _wobbling = false;
    sensorTrail = {};
    setInPlay(true);
}

void PowerUpItem::update(double seconds) {
    view.advance(seconds);
    // The parking place at x = -100 meets this test too, so a parked item goes no further.
    if (y > GameVars::SCREEN_Y_KEEP_RATIO || x < 0) return disable();

    _phase += GameVars::stepEachFrame(WOBBLE_STEP);
    const double wobble = std::sin(_phase) * GameVars::scaledPixels(WOBBLE);
    const Point before = position();
    _falls ? setPosition(_anchor.x + wobble, y + GameVars::perFrame(SPEED))
           : setPosition(x - GameVars::perFrame(SPEED), _anchor.y + wobble);
    // What it flew, for the contacts of the next frame; not its first step out from where it was dropped onto its
    // wobble.
    sensorTrail = _wobbling ? GameVars::beyondDesignFrame(position() - before) : Point{};
    _wobbling = true;
}

void PowerUpItem::beginContact(SensorObject& other) {
    if (other.is(Category::player)) collect(*_stage.player);
}

void PowerUpItem::collect(Player& player) {
    // A refusal leaves the item in play, without sound or points, so a later contact can still
    // take it.
    if (!player.powerUp()) return;
    playSound("powerUp");
    Main::instance().addPoints(POINTS);
    disable();
}

void PowerUpItem::disable() {
    parkAt(PARKING, PARKING);
}

}  // namespace zumlet
