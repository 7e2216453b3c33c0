#pragma once

#include <cstdint>

// A fixed stream of pseudo-random numbers, so that every run draws the same pictures.
class Jitter {
public:
    explicit Jitter(std::uint64_t seed) : state(seed) {}

    // Uniform in [0, 1).
    double next() {
        state += 0x9e3779b97f4a7c15ull;
        std::uint64_t z = state;
        z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ull;
        z = (z ^ (z >> 27)) * 0x94d049bb133111ebull;
        z ^= z >> 31;
        return static_cast<double>(z >> 11) / 9007199254740992.0;
    }
    double between(double low, double high) { return low + (high - low) * next(); }

private:
    std::uint64_t state;
};
