/*
 * Builds a particle system from a built-in XML configuration and a texture of the game's assets.
 * The file is read, parsed and scaled to the screen before the base class receives it, so the
 * scaling happens once for each emitter.
 */
#include "game/actors/ParticleEmitter.h"

#include "engine/runtime/Log.h"
#include "game/core/Assets.h"
#include "game/core/BuiltIn.h"
#include "game/core/Main.h"

namespace zumlet {

namespace {

ParticleConfig scaledForScreen(ParticleConfig config) {
    // Particles live in seconds, so their speeds and accelerations change only with the screen.
    config.spawnVariance = GameVars::scaledPoint(config.spawnVariance);
    config.gravity = GameVars::scaledPoint(config.gravity);
    // Value and variance scale by the same rule, so the random spread keeps its proportion to the
    // length.
    for (ParticleConfig::Varied* length : {&config.speed, &config.start.size, &config.end.size}) {
        length->value = GameVars::scaled(length->value);
        length->variance = GameVars::scaled(length->variance);
    }
    return config;
}

ParticleConfig builtInConfig(std::string_view name) {
    const auto file = builtInFile(fmt::format("{}.xml", name));
    const auto config = ParticleConfig::parse({reinterpret_cast<const char*>(file.data()), file.size()});
    // An empty file is not logged here. In both cases the emitter goes on with a default
    // configuration.
    if (!config && !file.empty()) logError("{}.xml is not a particle configuration", name);
    return scaledForScreen(config.value_or(ParticleConfig{}));
}

}  // namespace

ParticleEmitter::ParticleEmitter(std::string_view configuration, std::string_view textureName)
    : ParticleSystem(builtInConfig(configuration), Main::instance().assets->getTexture(textureName)) {}

void ParticleEmitter::startAt(double posX, double posY, double seconds) {
    emitterX = posX;
    emitterY = posY;
    start(seconds);
}

}  // namespace zumlet
