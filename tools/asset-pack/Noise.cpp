/*
 * Hashes whole-number grid points to fixed values, blends the four around a point, and sums such
 * layers at halving scales. There is no stored state, so calls may come in any order.
 */
#include "Noise.h"

#include <cmath>

namespace assetpack {

namespace {

std::uint32_t mixBits(std::uint32_t h) {
    h ^= h >> 16;
    h *= 0x7feb352dU;
    h ^= h >> 15;
    h *= 0x846ca68bU;
    h ^= h >> 16;
    return h;
}

float fade(float t) { return t * t * (3 - 2 * t); }

}  // namespace

float Noise::cell(int x, int y, std::uint32_t seed) {
    const std::uint32_t h = mixBits(static_cast<std::uint32_t>(x) * 0x9E3779B1U ^
                                    mixBits(static_cast<std::uint32_t>(y) * 0x85EBCA77U ^ seed));
    return static_cast<float>(h & 0xffffff) / static_cast<float>(0xffffff);
}

float Noise::smooth(Vec2 p, float scale, std::uint32_t seed) {
    const float x = p.x / scale, y = p.y / scale;
    // floor, not a bare cast, keeps cells even across zero: -0.5 falls in cell -1 with a fraction
    // of 0.5.
    const float fx = std::floor(x), fy = std::floor(y);
    const int ix = static_cast<int>(fx), iy = static_cast<int>(fy);
    const float tx = fade(x - fx), ty = fade(y - fy);
    const float top = cell(ix, iy, seed) + (cell(ix + 1, iy, seed) - cell(ix, iy, seed)) * tx;
    const float bottom = cell(ix, iy + 1, seed) + (cell(ix + 1, iy + 1, seed) - cell(ix, iy + 1, seed)) * tx;
    return top + (bottom - top) * ty;
}

float Noise::layered(Vec2 p, float scale, int octaves, std::uint32_t seed) {
    float sum = 0, weight = 1, total = 0;
    for (int i = 0; i < octaves; ++i) {
        sum += smooth(p, scale, seed + static_cast<std::uint32_t>(i) * 101U) * weight;
        total += weight;
        weight *= 0.5f;
        scale *= 0.5f;
    }
    // Dividing by the summed weights keeps the range: three octaves total 1.75. `octaves` must be
    // at least 1, or this is 0 / 0.
    return sum / total;
}

}  // namespace assetpack
