#pragma once

#include "engine/display/Tweens.h"
#include "engine/scene/GameObject.h"

namespace zumlet {

class BackgroundSystem;

/// The darkness inside a hive: a black frame whose round hole follows the bee. It starts by closing in.
class CaveMask : public GameObject {
public:
    static constexpr double MIN_SCALE = 3;
    static constexpr double MAX_SCALE = 14;

    CaveMask(const Node& player, BackgroundSystem& scenery);

    void update(double seconds) override;

    /// Easier levels get a wider hole than they ask for.
    void setNewShape(double scale, double newAlpha = 1);
    void hide();
    void show();

private:
    void drawFrame();
    Tween& tweenTo(double scale, double newAlpha);

    const Node& _player;
    BackgroundSystem& _scenery;
    Tweens _tweens;
};

}  // namespace zumlet
