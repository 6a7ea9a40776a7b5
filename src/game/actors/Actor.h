#pragma once

#include <string_view>
#include <vector>

#include "engine/display/AnimationSequence.h"
#include "engine/scene/SensorObject.h"

namespace zumlet {

class Stage;

/// The order in which the actors' group is drawn, bottom to top. What can kill the bee is never hidden.
enum class ActorRank { enemy, effect, playerShot, player, enemyShot };

/// Puts an object in the group just above the plane of the game.
void drawWithActors(GameObject& object, ActorRank rank);

/// The frames of an animation, from whichever atlas holds them.
std::vector<Texture> framesOf(std::string_view texturePrefix);

/// The same for the bee and its pickups, which the tin robot's atlas replaces once that is unlocked.
std::vector<Texture> heroFramesOf(std::string_view texturePrefix);

void playSound(std::string_view id);

/// Something on a stage that has a sensor and an animated picture, both centred on its point.
class Actor : public SensorObject {
public:
    AnimationSequence view;

    /// False while it waits in its pool.
    bool _inUse = true;

protected:
    Actor(Stage& stage, std::string_view name, double width, double height, SensorFilter filter);

    /// Gives the picture its one looping animation, at so many frames a second of the clock at every rate.
    void showLoop(std::vector<Texture> frames, double fps);

    /// Out of play it is not shown, updated or sensed.
    void setInPlay(bool inPlay);
    void parkAt(double parkX, double parkY);

    Stage& _stage;
};

/// Draws a picture as a cut-out for a moment after a hit.
class HitFlicker {
public:
    void start(Node& picture);

    void clear(Node& picture) {
        picture.blendMode = BlendMode::Normal;
        _blendCounter = 0;
    }

    void step(Node& picture) {
        if (_blendCounter-- == 0) picture.blendMode = BlendMode::Normal;
    }

    /// Goes on falling below 0, a frame at a time.
    int counter() const { return _blendCounter; }

private:
    static constexpr double FRAMES_SHOWN = 5;  // At 60 a second: the hit's own frame and four more.

    int _blendCounter = 0;
};

}  // namespace zumlet
