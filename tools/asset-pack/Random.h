#pragma once
// A small seeded generator for scattering details (lit windows, books,
// stars). Its sequence is fixed by the seed alone, unlike the standard
// distributions, whose results differ between library implementations.

#include <cstdint>

namespace assetpack {

class Random {
public:
    explicit Random(std::uint64_t seed) : state_(seed) {}

    std::uint64_t next();
    // Uniform in [low, high).
    float between(float low, float high);
    bool chance(float probability) { return between(0.0f, 1.0f) < probability; }

private:
    std::uint64_t state_;
};

}  // namespace assetpack
