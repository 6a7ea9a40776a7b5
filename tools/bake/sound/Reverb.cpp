#include "bake/sound/Reverb.h"

#include <array>

namespace zumlet::bake {
namespace {

/// Lengths in frames. They are primes, so that no two echoes keep falling together.
constexpr std::array<std::size_t, 8> ECHO_LENGTHS = {1171, 1433, 1699, 2003, 2351, 2689, 3109, 3571};
constexpr std::array<std::size_t, 4> DIFFUSER_LENGTHS = {149, 211, 379, 557};
constexpr double DIFFUSION = 0.65;
/// Coefficients of one-pole filters: the walls swallow treble, and bass stays out of the room to keep it clear.
constexpr double TREBLE_KEPT = 0.7;
constexpr double BASS_CUT = 0.03;
/// Keeps silence from decaying into denormal numbers, which are very slow.
constexpr double NOISE_FLOOR = 1e-15;

class Delay {
public:
    explicit Delay(std::size_t length) : _samples(length) {}

    double read() const { return _samples[_position]; }
    void write(double sample) {
        _samples[_position] = sample + NOISE_FLOOR;
        if (++_position == _samples.size()) _position = 0;
    }

private:
    std::vector<double> _samples;
    std::size_t _position = 0;
};

struct Echo {
    Delay delay;
    double feedback;
    double heard = 0;
};

double diffuse(std::vector<Delay>& diffusers, double sample) {
    for (Delay& delay : diffusers) {
        const double delayed = delay.read();
        const double fed = sample + DIFFUSION * delayed;
        delay.write(fed);
        sample = delayed - DIFFUSION * fed;
    }
    return sample;
}

/// Each echo feeds all the others through a Householder matrix, which neither adds nor loses power.
StereoFrame bounce(std::vector<Echo>& echoes, double sample) {
    double sum = 0;
    for (Echo& echo : echoes) {
        echo.heard += TREBLE_KEPT * (echo.delay.read() * echo.feedback - echo.heard);
        sum += echo.heard;
    }
    std::array<double, 2> sides{};
    for (std::size_t i = 0; i < ECHO_LENGTHS.size(); ++i) {
        const double sign = i % 4 < 2 ? 1 : -1;
        echoes[i].delay.write(sample * sign + echoes[i].heard - 2 * sum / ECHO_LENGTHS.size());
        sides[i % 2] += echoes[i].heard;
    }
    return {static_cast<float>(sides[0]), static_cast<float>(sides[1])};
}

}  // namespace

Sound reverberate(const Sound& sound, double seconds) {
    std::vector<Delay> diffusers(DIFFUSER_LENGTHS.begin(), DIFFUSER_LENGTHS.end());
    std::vector<Echo> echoes;
    double powerPerSide = 0;
    for (const std::size_t length : ECHO_LENGTHS) {
        const double feedback = gainOf(-60 * static_cast<double>(length) / (seconds * SAMPLE_RATE));
        echoes.push_back({Delay(length), feedback});
        powerPerSide += feedback * feedback / (1 - feedback * feedback) / 2;
    }

    Sound room(sound.size() + framesIn(seconds));
    double bass = 0;
    for (std::size_t i = 0; i < room.size(); ++i) {
        const double sample = NOISE_FLOOR + (i < sound.size() ? (sound[i].left + sound[i].right) / 2.0 : 0);
        bass += BASS_CUT * (sample - bass);
        room[i] = bounce(echoes, diffuse(diffusers, sample - bass));
    }
    amplify(room, 1 / std::sqrt(powerPerSide));
    return room;
}

}  // namespace zumlet::bake
