/*
 * Simulates and draws particles on the runtime's frame signal. Each frame ages and moves the
 * living, removes the dead and then emits, so freed places can be filled at once and new particles
 * are first moved a frame later. What differs between particles is drawn at birth, while colour
 * and alpha are worked out from the shared configuration at drawing time.
 */
#include "engine/display/ParticleSystem.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/runtime/Convert.h"
#include "engine/runtime/Runtime.h"

namespace zumlet {
namespace {

constexpr double RADIANS_PER_DEGREE = std::numbers::pi / 180;

// A random number of 0.75 becomes 0.5 on the scale from -1 to 1, so a value of 10 with a variance
// of 2 gives 11.
double pick(ParticleConfig::Varied varied) {
    return varied.value + varied.variance * (2 * Runtime::current().random() - 1);
}

// Channels are mixed apart so that none carries into its neighbour. Halfway from 255 to 0 is
// 127.5, which rounds to 128.
Color mix(Color from, Color to, double share) {
    const auto part = [share](int a, int b) { return static_cast<Color>(roundHalfUp(a + (b - a) * share)); };
    return part(redOf(from), redOf(to)) << 16 | part(greenOf(from), greenOf(to)) << 8 | part(blueOf(from), blueOf(to));
}

}  // namespace

ParticleSystem::ParticleSystem(const ParticleConfig& configuration, Texture texture)
    : config(configuration), _texture(std::move(texture)) {
    touchable = false;
    blendMode = config.blendMode;
    // The limit must not be negative here, as the cast would turn it into a huge size.
    _particles.reserve(static_cast<std::size_t>(config.maxParticles));
}

void ParticleSystem::start(double seconds) {
    _secondsLeft = seconds;
    // A second start replaces the time left and keeps the existing connection; connecting again is
    // needed only when there is none.
    if (!_clock.connected()) _clock = Runtime::current().frame.connect([this](double passed) { advance(passed); });
}

void ParticleSystem::advance(double seconds) {
    // Exponential decay makes the loss of speed independent of the frame rate: two steps of half a
    // second slow a particle as much as one of a second.
    const double keptSpeed = std::exp(-config.drag * seconds);
    for (Particle& particle : _particles) {
        particle.age += seconds;
        particle.velocity = particle.velocity * keptSpeed + config.gravity * seconds;
        particle.position = particle.position + particle.velocity * seconds;
        particle.rotation += particle.spin * seconds;
    }
    std::erase_if(_particles, [](const Particle& particle) { return particle.age >= particle.life; });
    if (isEmitting()) emit(seconds);
}

void ParticleSystem::emit(double seconds) {
    // At 100 a second, a frame of 1/60 s owes 1.67 particles: one is made and 0.67 carried over,
    // so the next frame makes two. The last frame counts only the emitting time left.
    _owed += config.rate * std::min(seconds, _secondsLeft);
    _secondsLeft -= seconds;
    const int due = truncate(_owed);
    _owed -= due;
    // Particles above the limit are dropped rather than postponed, because they have already been
    // taken off `_owed`.
    for (int i = 0; i < due && particleCount() < config.maxParticles; ++i) _particles.push_back(newParticle());
}

ParticleSystem::Particle ParticleSystem::newParticle() const {
    constexpr double SHORTEST_LIFE = 0.001;
    const double angle = pick(config.angle) * RADIANS_PER_DEGREE;
    return {.position = {pick({emitterX, config.spawnVariance.x}), pick({emitterY, config.spawnVariance.y})},
            .velocity = Point{std::cos(angle), std::sin(angle)} * pick(config.speed),
            .age = 0,
            .life = std::max(pick(config.life), SHORTEST_LIFE),
            .rotation = pick(config.rotation) * RADIANS_PER_DEGREE,
            .spin = pick(config.spin) * RADIANS_PER_DEGREE,
            .startSize = std::max(pick(config.start.size), 0.0),
            .endSize = std::max(pick(config.end.size), 0.0)};
}

void ParticleSystem::drawContent(DrawList& list, const DrawState& state) const {
    // The width divides the particle's size below, so a texture without width must not get that
    // far.
    if (_texture.width() <= 0) return;
    const Transform centring{.tx = -_texture.width() / 2, .ty = -_texture.height() / 2};
    DrawState particleState = state;
    for (const Particle& particle : _particles) {
        const double lived = particle.age / particle.life;
        const double scale = std::lerp(particle.startSize, particle.endSize, lived) / _texture.width();
        const double cos = std::cos(particle.rotation) * scale;
        const double sin = std::sin(particle.rotation) * scale;
        // Read from the right: the texture's middle goes to the origin, is scaled and turned
        // there, and then moves to the particle's position. A size of 16 with a texture 32 wide
        // gives a scale of 0.5 for both axes.
        particleState.transform =
            state.transform * Transform{cos, sin, -sin, cos, particle.position.x, particle.position.y} * centring;
        particleState.alpha = state.alpha * std::lerp(config.start.alpha, config.end.alpha, lived);
        list.addTexture(_texture, particleState, mix(config.start.color, config.end.color, lived));
    }
}

}  // namespace zumlet
