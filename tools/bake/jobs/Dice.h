#pragma once

#include <cstdint>
#include <random>
#include <vector>

namespace zumlet::bake {

/// Seeded choices that come out the same with every standard library, which its distributions do not promise.
class Dice {
public:
    explicit Dice(int seed) : _engine(static_cast<std::uint32_t>(seed)) {}

    /// From 0 up to, but not including, 1.
    double fraction() { return static_cast<double>(_engine()) / 0x1p32; }
    double between(double low, double high) { return low + (high - low) * fraction(); }
    std::size_t below(std::size_t count) { return _engine() % count; }

    template <typename T>
    const T& oneOf(const std::vector<T>& choices) {
        return choices[below(choices.size())];
    }

private:
    std::mt19937 _engine;
};

}  // namespace zumlet::bake
