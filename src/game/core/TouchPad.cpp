/*
 * Turns touches into steering and firing data, and marks the fingers if asked to. onTouch stores
 * what the latest touch event says, and getLatestMovement hands it to the game. The marks are a
 * separate path: they need loadTextures and then showHelper, whose frame connection both runs the
 * fading and tells onTouch that marks are wanted.
 */
#include "game/core/TouchPad.h"

#include <utility>

#include "game/core/Assets.h"
#include "game/core/Main.h"
#include "game/data/GameVars.h"
#include "game/util/CustomVector.h"

namespace zumlet {
namespace {

constexpr double OFF_SCREEN = -600;
// A sixth of a second at every rate: these are the steps of a frame at 60 a second.
constexpr double FADE_STEP = 0.1;
constexpr double GROW_STEP = 0.05;
// Ten steps of 0.1 down from 1 leave about 1.4e-16 instead of 0, which would keep the fading going
// for another frame.
constexpr double FADED = 1e-9;  ///< What the sums of the steps may leave of a mark that has faded away.

}  // namespace

TouchPad::TouchPad(int width, int height, double sensitivity)
    : _sensitivity(sensitivity), _touches(touched.connect([this](TouchEvent& event) { onTouch(event); })) {
    setWidth(width);
    setHeight(height);
}

// The result refers to a member, so the next call overwrites it. Movement is not summed: of two
// moves between readings, the later one counts.
const TouchData& TouchPad::getLatestMovement() {
    _data._vX = _movement.x * _sensitivity;
    _data._vY = _movement.y * _sensitivity;
    _data.touching = _touching;
    _data.dualTouching = _dualTouching;
    _data.tap = std::exchange(_tap, false);
    _movement = {};
    return _data;
}

void TouchPad::onTouch(TouchEvent& event) {
    event.stop();
    _dualTouching = event.touches.size() >= 2;
    if (event.touches.empty()) return;

    const Touch* steering = &event.touches[0];
    std::optional<Point> steeringAt;
    std::optional<Point> firingAt;
    if (_dualTouching) {
        const Touch* firing = &event.touches[1];
        // Gives the steering to the finger on the chosen side. With `_moveWithLeft` set, the first
        // touch at x = 300 and the second at 100, the test is false != true, so they swap and the
        // finger at 100 steers.
        if ((steering->position.x < firing->position.x) != _moveWithLeft) std::swap(steering, firing);
        steeringAt = steering->position;
        firingAt = firing->position;
    }

    if (steering->phase == TouchPhase::Moved) {
        _justTapped = false;
        _movement = steering->movement();
        steeringAt = steering->position;
    } else if (steering->phase == TouchPhase::Began) {
        _justTapped = _touching = true;
    } else if (steering->phase == TouchPhase::Ended) {
        // A tap has no second finger, so its shot is marked where the finger lifted.
        if (!firingAt && _justTapped) firingAt = steering->position;
        _tap = _justTapped && !steering->cancelled;
        _touching = false;
    }

    if (!_helperFrames.connected()) return;
    if (steeringAt) showMoveMarker(*steeringAt);
    if (const auto shotAt = _data.autoShoot ? steeringAt : firingAt) showShotMarker(*shotAt);
}

void TouchPad::loadTextures(Container& holder) {
    const auto load = [](Image& marker, std::string_view texture, double scale, double markerAlpha) {
        marker.texture = Main::instance().assets->getTexture(texture);
        marker.centrePivot();
        marker.setScale(scale);
        marker.alpha = markerAlpha;
    };
    load(_moveMarker, "movePad", 1.5, 0.25);
    load(_shotMarker, "shotPad", 1, 0.5);
    load(_cross, "cross", 1.5, 1);
    _cross.rotation = CustomVector::degreesToRadians(45);
    // The holder does the fading and growing, so the marker's own opacity of 0.5 stays as set.
    _shotHolder.attach(_shotMarker);
    for (Node* const marker : std::initializer_list<Node*>{&_moveMarker, &_shotHolder, &_cross}) {
        marker->x = OFF_SCREEN;
        holder.attach(*marker);
    }
    holder.touchable = false;
}

void TouchPad::showHelper(bool status) {
    _moveMarker.visible = _shotHolder.visible = _cross.visible = status;
    _helperFrames = status ? Runtime::current().frame.connect([this](double) { fadeMarkers(); }) : Connection();
}

void TouchPad::showMoveMarker(Point finger) {
    _moveMarker.setPosition(finger.x, finger.y);
    _moveMarker.alpha = 1;
    _fading = true;

    // The cross tells a player whose finger hides the bee that it need not be there.
    const GameState* const state = Main::instance().gameState();
    const SensorObject* const bee = state ? state->hero() : nullptr;
    if (!bee) return;
    const double distance =
        CustomVector::getDistance(truncate(finger.x) - truncate(bee->x), truncate(finger.y) - truncate(bee->y));
    // The finger counts as covering the bee when their distance is less than half of both widths
    // together: under 80 for a marker 120 wide and a sensor of 40.
    if (distance < (_moveMarker.width() + bee->sensorWidth) / 2) {
        _cross.setPosition(bee->x, bee->y);
        _cross.alpha = 1;
    }
}

void TouchPad::showShotMarker(Point finger) {
    _shotHolder.setPosition(finger.x, finger.y);
    _shotHolder.alpha = 1;
    _shotHolder.setScale(1);
    _fading = true;
}

void TouchPad::fadeMarkers() {
    if (!_fading) return;
    const double fade = GameVars::stepEachFrame(FADE_STEP);
    for (double* const opacity : {&_moveMarker.alpha, &_shotHolder.alpha, &_cross.alpha}) {
        *opacity = *opacity - fade > FADED ? *opacity - fade : 0;
    }
    _shotHolder.setScale(_shotHolder.scaleX + GameVars::stepEachFrame(GROW_STEP));
    // The cross needs no test: showMoveMarker sets it to 1 only together with the move marker, so
    // it is gone no later.
    _fading = _moveMarker.alpha > 0 || _shotHolder.alpha > 0;
}

}  // namespace zumlet
