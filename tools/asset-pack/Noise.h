#pragma once
// Repeatable texture noise for wood, cork, plaster and the like: the same
// point and seed always give the same value, on every run.

#include <cstdint>

#include "Plane.h"

namespace assetpack {

class Noise {
public:
    // A value in 0..1 that varies smoothly over about `scale` pixels.
    static float smooth(Vec2 p, float scale, std::uint32_t seed);
    // Several octaves of `smooth`, finer ones weaker; still 0..1.
    static float layered(Vec2 p, float scale, int octaves, std::uint32_t seed);
    // A value in 0..1 fixed for each whole-number cell.
    static float cell(int x, int y, std::uint32_t seed);
};

}  // namespace assetpack
