#pragma once

#include "engine/runtime/Runtime.h"

namespace zumlet {

/// Draws from the running game's one stream of random numbers.
struct Random {
    /// Uniform in [0, 1).
    static double next() { return Runtime::current().random(); }

    /// A real from `a` up to, not including, `b` + 1, so that truncating it gives `a` to `b` with equal odds.
    static double range(double a = 0, double b = 0) { return a == b ? a : a + next() * (b - a + 1); }
};

}  // namespace zumlet
