#pragma once

#include "engine/display/AnimationSequence.h"
#include "engine/scene/GameObject.h"

namespace zumlet {

/// One explosion, in either of two looks. It plays once while it fades.
class ExplosionTextured : public GameObject {
public:
    ExplosionTextured();

    void init();
    void update(double seconds) override;

    bool _inUse = false;

private:
    AnimationSequence _view;
};

}  // namespace zumlet
