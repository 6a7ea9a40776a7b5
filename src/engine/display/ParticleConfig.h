#pragma once

#include <optional>
#include <string_view>

#include "engine/gfx/BlendMode.h"
#include "engine/gfx/Color.h"
#include "engine/runtime/Geometry.h"

namespace zumlet {

/// How a particle system emits and how its particles live. content/README.md describes the file. Lengths are in the
/// system's own units, times in seconds, and angles in degrees, clockwise from the right.
struct ParticleConfig {
    /// Each particle draws its own number, evenly from `value` - `variance` to `value` + `variance`.
    struct Varied {
        double value = 0;
        double variance = 0;
    };

    /// How a particle looks at one end of its life.
    struct Look {
        Varied size{16};
        Color color = 0xFFFFFF;
        double alpha = 1;
    };

    int maxParticles = 100;
    double rate = 100;  ///< Particles a second.
    BlendMode blendMode = BlendMode::Normal;
    Point spawnVariance;
    Varied life{1};
    Varied angle;
    Varied speed;
    Varied rotation;
    Varied spin;
    Point gravity;
    double drag = 0;  ///< The rate at which speed dies away, per second.
    Look start;
    Look end;

    /// Nothing if the text is not a particle configuration.
    static std::optional<ParticleConfig> parse(std::string_view xml);
};

}  // namespace zumlet
