#pragma once

#include "bake/sound/Sound.h"

namespace zumlet::bake {

/// How loud a sound is while it plays, in dB under full scale: its rests and faint passages do not count.
double loudnessOf(const Sound& sound);

/// Turns the sound down, smoothly, around every peak above `ceiling`. Its end is taken to join its start.
void limit(Sound& sound, double ceiling);

/// Cuts a sound to `length` frames and lets what rings on past that point sound over its start.
void foldIntoLoop(Sound& sound, std::size_t length);

/// Blends the last moment of `intro` into the last moment of `loop`, so that the loop's start follows on from either.
void leadInto(Sound& intro, const Sound& loop);

}  // namespace zumlet::bake
