#pragma once

#include <cstdint>
#include <iterator>
#include <random>

namespace zumlet {

/// The monkey's own source of chance, apart from the game's, and the same for one seed with every compiler.
class Dice {
public:
    explicit Dice(std::uint64_t seed) : _engine(seed) {}

    /// Both ends included.
    int between(int lowest, int highest) { return lowest + static_cast<int>(_engine() % (highest - lowest + 1U)); }
    bool oneIn(int cases) { return between(1, cases) == 1; }
    double real(double lowest, double highest) { return lowest + (highest - lowest) * between(0, STEPS) / STEPS; }

    template <typename Range>
    const auto& pick(const Range& choices) {
        return choices[between(0, static_cast<int>(std::size(choices)) - 1)];
    }

private:
    static constexpr int STEPS = 100000;

    std::mt19937_64 _engine;
};

}  // namespace zumlet
