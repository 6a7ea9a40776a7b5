#pragma once

#include "engine/display/AnimationSequence.h"
#include "engine/scene/GameObject.h"

namespace zumlet {

class Stage;

/// A warning sign that shows for a while and fades: a balloon over the bee, or a flashing symbol at a point. It is idle
/// once it no longer updates.
class ExclamationBaloon : public GameObject {
public:
    ExclamationBaloon(Stage& stage, bool following);

    void followPlayer();
    void showAt(int posX, int posY);
    void update(double seconds) override;

    const bool followsPlayer;

private:
    void show(double designFrames);
    void hoverOverPlayer();

    Stage& _stage;
    AnimationSequence _view;
    double _framesLeft = 0;
};

}  // namespace zumlet
