#pragma once

#include <vector>

#include "engine/display/Node.h"
#include "engine/display/ParticleConfig.h"

namespace zumlet {

/// Copies of one texture thrown from a point. It runs on the runtime's frame once it has been started, and has no size
/// and takes no touches. Moving the emitter leaves the particles in flight where they are.
class ParticleSystem : public Node {
public:
    ParticleSystem(const ParticleConfig& configuration, Texture texture);

    ParticleConfig config;
    double emitterX = 0;
    double emitterY = 0;

    /// Emits for that long from now; the particles then live out their lives.
    void start(double seconds);
    void stop() { _secondsLeft = 0; }

    bool isEmitting() const { return _secondsLeft > 0; }
    int particleCount() const { return static_cast<int>(_particles.size()); }

    Rect localBounds() const override { return {}; }

protected:
    void drawContent(DrawList& list, const DrawState& state) const override;

private:
    struct Particle {
        Point position;
        Point velocity;
        double age;
        double life;
        double rotation;
        double spin;
        double startSize;
        double endSize;
    };

    void advance(double seconds);
    void emit(double seconds);
    Particle newParticle() const;

    Texture _texture;
    std::vector<Particle> _particles;
    double _secondsLeft = 0;
    double _owed = 0;  ///< The fraction of a particle that is due.
    Connection _clock;
};

}  // namespace zumlet
