#pragma once

#include <cstdint>
#include <random>

namespace engine {

// The engine's one source of randomness. Seeded once (the shell's --seed), so that a run
// repeats exactly. The mapping from generator output to numbers is our own, so that the
// same seed gives the same numbers with every standard library.
class Random {
public:
    explicit Random(std::uint64_t seed = 1) : generator_(seed) {}

    void seed(std::uint64_t seed) { generator_.seed(seed); }

    // Uniform in [0, 1).
    double unit() { return static_cast<double>(generator_() >> 11) * (1.0 / 9007199254740992.0); }
    // Uniform in [-1, 1).
    double signedUnit() { return unit() * 2.0 - 1.0; }
    // base plus or minus up to variance, uniformly.
    double around(double base, double variance) { return base + variance * signedUnit(); }

private:
    std::mt19937_64 generator_;
};

}  // namespace engine
