#pragma once

#include "engine/testhost/OffscreenContext.h"

namespace zumlet {

/// Peak signal-to-noise ratio in decibels over the red, green and blue of every pixel: infinite for two equal pictures,
/// and 0 for two of different sizes. Above 40 dB nobody sees a difference.
double peakSignalToNoise(const Screenshot& expected, const Screenshot& actual);

/// Each pixel's difference in each colour, eight times over, so that a faint change shows.
Screenshot difference(const Screenshot& expected, const Screenshot& actual);

/// The two pictures side by side, the expected one on the left.
Screenshot sideBySide(const Screenshot& expected, const Screenshot& actual);

}  // namespace zumlet
