// Seeded noise of our own: the same seed gives the same numbers on every build and machine,
// which std::rand and the standard distributions do not promise.
#pragma once

#include <cstdint>

namespace soundgen {

// xorshift64* (Vigna): 64 bits of state, fast, and good enough for audio noise.
class Noise {
public:
    explicit Noise(std::uint64_t seed) : state_(seed != 0 ? seed : 0x9E3779B97F4A7C15ull) {}

    std::uint64_t next() {
        state_ ^= state_ >> 12;
        state_ ^= state_ << 25;
        state_ ^= state_ >> 27;
        return state_ * 0x2545F4914F6CDD1Dull;
    }

    // Uniform in [0, 1), from the top 53 bits.
    double uniform() { return static_cast<double>(next() >> 11) * (1.0 / 9007199254740992.0); }

    // Uniform in [-1, 1): white noise.
    double bipolar() { return 2.0 * uniform() - 1.0; }

    // Uniform in [low, high).
    double between(double low, double high) { return low + (high - low) * uniform(); }

    // A whole number in [0, count).
    int below(int count) { return static_cast<int>(uniform() * count); }

private:
    std::uint64_t state_;
};

}  // namespace soundgen
