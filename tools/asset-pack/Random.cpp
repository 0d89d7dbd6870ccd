/*
 * Advances a 64-bit state by a fixed step and scrambles it into numbers.
 */
#include "Random.h"

namespace assetpack {

std::uint64_t Random::next() {
    // splitmix64
    std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ULL);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
    return z ^ (z >> 31);
}

float Random::between(float low, float high) {
    // Keeps the top 24 bits, which a float holds exactly, so unit stays below 1.
    const float unit = static_cast<float>(next() >> 40) / static_cast<float>(1ULL << 24);
    return low + (high - low) * unit;
}

}  // namespace assetpack
