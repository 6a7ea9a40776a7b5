#pragma once

#include <string_view>

#include "game/data/Path.h"

namespace zumlet {

class AnimationSequence;

/// Which animations each kind of enemy has, and how fast they play.
struct Visuals {
    static int getEnemyFPS(int visual_type);

    /// Fills an empty picture with the animations of the kind, "standby_" first.
    static void addAnimations(AnimationSequence& picture, int visual_type);

    /// What the picture calls it, which is also the end of its textures' prefix.
    static std::string_view nameOf(EnemyAnimation animation);
};

}  // namespace zumlet
