#pragma once

#include <optional>

#include "engine/display/Container.h"
#include "engine/display/Image.h"

namespace zumlet {

/// What the touch pad has felt since it was last read.
struct TouchData {
    double _vX = 0;  ///< The steering finger's latest movement, times the sensitivity.
    double _vY = 0;
    bool touching = false;
    bool dualTouching = false;
    bool tap = false;
    bool autoShoot = false;
};

/// An invisible layer over the stage that works like a trackpad: one finger steers by its movement, and a second finger
/// or a tap fires. It can mark the fingers with fading pictures.
class TouchPad : public Node {
public:
    TouchPad(int width, int height, double sensitivity = 1);

    /// At width 0 it catches nothing.
    void setWidth(double width) { _area.width = width; }
    void setHeight(double height) { _area.height = height; }

    /// Reading uses up the movement and the tap, whoever reads.
    const TouchData& getLatestMovement();

    void moveWithLeft(bool status) { _moveWithLeft = status; }
    void setAutoShoot(bool status) { _data.autoShoot = status; }
    void updateSensitivity(double sensitivity) { _sensitivity = sensitivity; }

    /// Builds the finger marks into `holder`.
    void loadTextures(Container& holder);
    void showHelper(bool status);

    Rect localBounds() const override { return _area; }

protected:
    void drawContent(DrawList&, const DrawState&) const override {}

private:
    void onTouch(TouchEvent& event);
    void showMoveMarker(Point finger);
    void showShotMarker(Point finger);
    void fadeMarkers();

    Rect _area;
    double _sensitivity;
    TouchData _data;
    Point _movement;
    bool _touching = false;
    bool _dualTouching = false;
    bool _tap = false;
    bool _justTapped = false;  ///< A touch has begun and not moved.
    bool _moveWithLeft = true;
    Connection _touches;

    Image _moveMarker;
    Image _shotMarker;
    Container _shotHolder;
    Image _cross;
    bool _fading = false;
    Connection _helperFrames;
};

}  // namespace zumlet
