#pragma once

#include <string_view>

#include "engine/display/ParticleSystem.h"

namespace zumlet {

/// A particle system with one of the built-in configurations, scaled for the screen. The stage table names two more.
class ParticleEmitter : public ParticleSystem {
public:
    static constexpr std::string_view Particle_BugDeath = "bugDeath_0", Particle_Spark = "spark",
                                      Particle_Explosion_Heavy = "explosion_2",
                                      Particle_DynamitePreDetonation_1 = "dinamitePreDetonationEffectDown";

    ParticleEmitter(std::string_view configuration, std::string_view textureName);

    void startAt(double posX, double posY, double seconds);
};

}  // namespace zumlet
