#pragma once

#include "bake/sound/Sound.h"

namespace zumlet::bake {

/// What a room adds to `sound`, without the sound itself and at about its power. The echoes fall by 60 dB in `seconds`.
Sound reverberate(const Sound& sound, double seconds);

}  // namespace zumlet::bake
