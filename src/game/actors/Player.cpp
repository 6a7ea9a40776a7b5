#include "game/actors/Player.h"

#include <algorithm>
#include <string>

#include "game/actors/PoolingSystem.h"
#include "game/actors/Stage.h"
#include "game/core/Category.h"
#include "game/core/Main.h"
#include "game/core/TouchPad.h"

namespace zumlet {

namespace {

constexpr std::string_view IDLE = "idle_", MOVE = "move_", DIE = "die_";
constexpr double ANIMATION_RATE = 30;
constexpr double PARKING = -100;

constexpr double MOVE_SPEED = 9;
constexpr double KEY_INERTIA = 0.2;
constexpr double LARGEST_TILT = 35;  // Degrees.
constexpr double TILT_DIVISOR = 2;

constexpr double SPAWN_BLINK_FRAMES = 250;
constexpr double LEAVING_BLINK_FRAMES = 200;
constexpr double BLINK_HALF_CYCLE = 2;  // Frames at 60 a second in each blend mode.
constexpr double LEAVING_ACCELERATION = 1.04;

constexpr double DEATH_NUDGE = 1;  // Down, in design pixels a frame.
constexpr double FALL_STEP = 0.13;
constexpr double FALL_TILT_PER_SPEED = 5, FALL_TILT_END = 45;
constexpr double FALL_END = 1.5;  // Heights of the play area.
constexpr int SCROLL_BRAKE = 40;

using Fan = std::initializer_list<int>;

// clang-format off
constexpr Fan SIDE_FANS[GameVars::MAX_POWERUP] = {
    {90},
    {91, 89},
    {94, 86, 90},
    {94, 86, 90, -90},
    {102, 78, 91, 89, -90},
    {102, 78, 92, 90, 88, -90},
    {78, 92, 90, 88, 102, -89, -91},
    {75, 85, 88, 92, 95, 105, -89, -91},
    {75, 85, 88, 92, 95, 105, -89, -91},
    {77, 83, 87, 90, 93, 96, 102, -86, -90, -94},
    {73, 77, 84, 88, 92, 96, 102, 106, -86, -90, -94},
    {35, 73, 77, 83, 87, 90, 93, 96, 102, 106, 145, -86, -90, -94},
};

constexpr Fan UPWARD_FANS[GameVars::MAX_POWERUP] = {
    {0},
    {2, -2},
    {0, 10, -10},
    {1, -1, 14, -14},
    {0, 4, -4, 14, -14},
    {-1, 20, -20, -30, 30, 1},
    {-2, 20, -20, -30, 30, 2, 0},
    {-2, 20, -20, -30, 30, 2, 0},
    {-9, -3, 20, -20, -30, 30, 9, 3, 0},
    {-9, -3, 20, -20, -30, 30, 9, 3, 0},
    {-30, -20, -9, -4, -1, 1, 4, 9, 20, 30},
    {-30, -20, -9, -4, -1, 1, 4, 9, 20, 30},
};
// clang-format on

/// Builds up towards the request, and never runs against it.
double approach(double current, double request, double inertia) {
    return std::clamp(current + request * inertia, std::min(request, 0.0), std::max(request, 0.0));
}

}  // namespace

Player::Player(Stage& stage, const Build& build)
    : Actor(stage, "player", GameVars::scaled(build.sensorSize.x), GameVars::scaled(build.sensorSize.y),
            {Category::player,
             {Category::enemyBullet, Category::enemy, Category::obstacle, Category::energyItem, Category::timerBoss}}),
      _playerOrientation(build.orientation),
      SHOOT_SPEED_IN_FRAMES(GameVars::SHOOT_SPEED_IN_FRAMES),
      _shotSpeed(GameVars::perFrame(build.shotSpeed)),
      _leavingVelocity(build.leavingVelocity * GameVars::perFrame(1)),
      _usesTouchPad(GameVars::touchPadEnabled),
      _usesGamepads(GameVars::ALLOW_GAMEPADS) {
    drawWithActors(*this, ActorRank::player);
    setPosition(PARKING, PARKING);
    for (const std::string_view animation : {MOVE, IDLE, DIE}) {
        view.add(std::string(animation), heroFramesOf(std::string(build.texturePrefix).append(animation)),
                 ANIMATION_RATE, animation != IDLE);
    }
}

std::span<const int> Player::fan(Orientation orientation, int powerLevel) {
    if (powerLevel < 1 || powerLevel > GameVars::MAX_POWERUP) return {};
    return (orientation == Orientation::SCROLL_UP ? UPWARD_FANS : SIDE_FANS)[powerLevel - 1];
}

void Player::setReady() {
    _invincible = _ready = true;
    _isDead = false;
    _fallSpeed = 0;
    _blinkCounter = truncate(GameVars::runningFrames(SPAWN_BLINK_FRAMES));
    view.play(MOVE);
}

void Player::leaveTheScreen() {
    _ready = false;
    _leavingScreen = true;
    _blinkCounter = truncate(GameVars::runningFrames(LEAVING_BLINK_FRAMES));
    _velocity = _leavingVelocity;
}

bool Player::powerUp() {
    if (!_ready) return false;
    currentPowerUp = std::min(currentPowerUp + 1, GameVars::MAX_POWERUP);
    GameVars::running().currentPowerUp = currentPowerUp;
    return true;
}

void Player::update(double seconds) {
    view.advance(seconds);
    blink();
    const Point before = position();
    if (_isDead) {
        fall();
    } else {
        if (_ready) handleInput();
        if (_leavingScreen) leave();
    }
    // What it flew or fell, for the contacts of the next frame. A bee that has fallen off is placed anew.
    const bool flew = _isDead || _ready || _leavingScreen;
    sensorTrail = flew ? GameVars::beyondDesignFrame(position() - before) : Point{};
}

void Player::blink() {
    _invincible = _blinkCounter >= 0;
    if (!_invincible) return;
    // Each half of the cycle lasts at least a frame, or a slow screen would show one mode only.
    const int half = std::max(1, roundHalfUp(GameVars::runningFrames(BLINK_HALF_CYCLE)));
    view.blendMode = --_blinkCounter % (2 * half) < half ? BlendMode::Normal : BlendMode::Add;
}

void Player::handleInput() {
    const TouchData touch = _usesTouchPad ? Main::instance()._touchPad->getLatestMovement() : TouchData{};
    const Point request = touch.touching || touch.tap ? Point{touch._vX, touch._vY} : digitalRequest();
    moveBy(request);
    correctPosition();
    // Measured in design pixels a frame at 60 a second: the box turns with the bee, and must not grow with the rate.
    tiltTowards((_velocity.x + _velocity.y) / GameVars::perFrame(1));
    if (_usesTouchPad) fireByTouch((touch.autoShoot && touch.touching) || touch.dualTouching || touch.tap);
    if (_usesGamepads) fireByButton();
    handleBomb(request);
}

Point Player::digitalRequest() const {
    const auto held = [](std::string_view action, std::string_view second) {
        const Input& input = Main::instance().input;
        return input.isHeld(action, inputChannel) || input.isHeld(second, inputChannel);
    };
    Point direction;
    if (held("right", "right_B")) direction.x = 1;
    if (held("left", "left_B")) direction.x = -1;
    if (held("up", "up_B")) direction.y = -1;
    if (held("down", "down_B")) direction.y = 1;
    return direction * GameVars::perFrame(MOVE_SPEED);
}

/// Keys and sticks reach full speed in five frames at 60 a second, a twelfth of a second at every rate.
void Player::moveBy(Point request) {
    const double inertia = _usesTouchPad ? 1 : std::min(1.0, GameVars::stepEachFrame(KEY_INERTIA));
    _velocity = {approach(_velocity.x, request.x, inertia), approach(_velocity.y, request.y, inertia)};
    setPosition(x + _velocity.x, y + _velocity.y);
}

void Player::tiltTowards(double degrees) {
    const double tilt = CustomVector::degreesToRadians(std::clamp(degrees, -LARGEST_TILT, LARGEST_TILT));
    // Half of the way each frame at 60 a second, compounded at the running rate.
    rotation += (tilt + _idleRotation - rotation) / GameVars::divisorEachFrame(TILT_DIVISOR);
}

/// While a fire is held, what a frame went past the next volley counts towards the one after it. The first volley of a
/// fire comes at once.
void Player::fireByTouch(bool firing) {
    if (!firing) {
        _touchFireCounter = -1;
        return;
    }
    const bool repeating = _touchFireCounter >= 0;
    _touchFireCounter -= GameVars::stepEachFrame(1);
    if (_touchFireCounter >= 0) return;
    shoot();
    _touchFireCounter = repeating ? _touchFireCounter + SHOOT_SPEED_IN_FRAMES + 1 : SHOOT_SPEED_IN_FRAMES;
}

void Player::fireByButton() {
    const Main& game = Main::instance();
    if (!GameVars::autoFire) {
        if (game.hasPressedFire(inputChannel)) shoot();
    } else if (!game.isPressingFire(inputChannel)) {
        _buttonFireCounter = -1;
    } else {
        const bool repeating = _buttonFireCounter > 0;
        _buttonFireCounter -= GameVars::stepEachFrame(1);
        if (_buttonFireCounter > 0) return;
        shoot();
        _buttonFireCounter = repeating ? _buttonFireCounter + SHOOT_SPEED_IN_FRAMES : SHOOT_SPEED_IN_FRAMES;
        usingGamepad = true;
    }
}

void Player::shoot() {
    for (const int angle : fan(_playerOrientation, currentPowerUp)) {
        _stage._poolSystem->createNewBullet(truncate(x), truncate(y), angle, _shotSpeed);
    }
    playSound("playerShot");
}

void Player::beginContact(SensorObject& other) {
    if (auto* shot = dynamic_cast<EnemyShot*>(&other)) {
        if (initDie() || _invincible) shot->disable();
    } else if (const auto* enemy = dynamic_cast<Enemy*>(&other)) {
        if (enemy->_isAlive) initDie();
    }
}

bool Player::initDie() {
    if (GameVars::invinciblePlayer || !_ready || _invincible || _isDead) return false;
    moveBy({0, GameVars::perFrame(DEATH_NUDGE)});
    _stage.playerHasBeenKilled();
    die();
    return true;
}

void Player::die() {
    playSound("playerDie");
    view.play(DIE);
    _isDead = true;
    _ready = false;
    dieSpecificLevel();
}

/// The fall's speed is kept in design pixels a frame at 60 a second, which the tilt is measured in too.
void Player::fall() {
    _fallSpeed += GameVars::stepEachFrame(FALL_STEP);
    moveBy({0, GameVars::perFrame(_fallSpeed)});
    _stage.decreaseSpeedBy(SCROLL_BRAKE);
    _stage._poolSystem->speedUpAllEnemyBullets();
    if (const double tilt = _fallSpeed * FALL_TILT_PER_SPEED; tilt < FALL_TILT_END) tiltTowards(tilt);
    if (y <= FALL_END * GameVars::SCREEN_Y_KEEP_RATIO) return;

    _stage.playerIsGone();
    view.play(MOVE);
    tiltTowards(0);
    _isDead = false;
}

void Player::leave() {
    _velocity = _velocity * GameVars::factorEachFrame(LEAVING_ACCELERATION);
    setPosition(x + _velocity.x, y + _velocity.y);
    tiltTowards(0);
}

}  // namespace zumlet
