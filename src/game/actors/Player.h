#pragma once

#include <span>

#include "game/actors/Actor.h"
#include "game/data/StagesData.h"

namespace zumlet {

/// The player's bee. The stage flies it in and makes it ready; from then on it follows the touch pad, the keys and the
/// gamepads, fires the fan of its power level, and falls off the screen when something kills it.
class Player : public Actor {
public:
    void update(double seconds) override;

    virtual Point getInitialHeroPos() const = 0;

    /// Hands the bee to the player, blinking and invincible for a while.
    void setReady();
    /// Lasts until the next frame, when the blinking decides again.
    void setInvincible(bool status) { _invincible = status; }
    void leaveTheScreen();

    /// Whether the bee could take it.
    bool powerUp();
    /// Whether the bee died.
    bool initDie();

    bool isReady() const { return _ready; }
    bool isInvincible() const { return _invincible; }

    /// The angles of the shots of one volley, in degrees. Empty for a level outside 1 to 12.
    static std::span<const int> fan(Orientation orientation, int powerLevel);

    const Orientation _playerOrientation;
    const double _idleRotation = 0;
    int currentPowerUp = 1;
    bool _isDead = false;
    bool _leavingScreen = false;
    bool usingGamepad = false;

protected:
    /// What sets one bee apart from the other, in design pixels.
    struct Build {
        Orientation orientation;
        std::string_view texturePrefix;
        Point sensorSize;
        double shotSpeed;
        Point leavingVelocity;
    };

    static constexpr int inputChannel = 0;

    Player(Stage& stage, const Build& build);

    void beginContact(SensorObject& other) override;

    virtual void correctPosition() = 0;
    /// After each frame's steering, with the movement that was asked for.
    virtual void handleBomb(Point /*request*/) {}
    virtual void dieSpecificLevel() {}

private:
    void blink();
    void handleInput();
    Point digitalRequest() const;
    void moveBy(Point request);
    void tiltTowards(double degrees);
    void fireByTouch(bool firing);
    void fireByButton();
    void shoot();
    void die();
    void fall();
    void leave();

    /// The repeat interval, in frames at 60 a second.
    const int SHOOT_SPEED_IN_FRAMES;
    const double _shotSpeed;
    const Point _leavingVelocity;
    const bool _usesTouchPad;
    const bool _usesGamepads;

    bool _ready = false;
    bool _invincible = false;
    int _blinkCounter = 0;
    Point _velocity;
    double _fallSpeed = 0;  ///< In design pixels a frame at 60 a second.
    /// In frames at 60 a second, so that a repeat keeps its rate where the running rate does not divide it.
    double _touchFireCounter = -1;
    double _buttonFireCounter = -1;
};

}  // namespace zumlet
