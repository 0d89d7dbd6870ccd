#pragma once
// Repeating surface paints for walls and floors: wallpaper, brick, tiles,
// and floors seen in perspective (lines meeting at the middle of the wall's
// foot, rows closing up towards it).

#include <cstdint>

#include "Paint.h"

namespace assetpack {

class Patterns {
public:
    static Paint stripes(const Rgba& a, const Rgba& b, float width);
    // A lattice of thin diagonal lines with a dot in each diamond.
    static Paint diamonds(const Rgba& ground, const Rgba& line, float cell);
    static Paint dots(const Rgba& ground, const Rgba& dot, float spacing, float radius);
    static Paint bricks(const Rgba& brick, const Rgba& mortar, float width, float height, std::uint32_t seed);
    static Paint tiles(const Rgba& tile, const Rgba& grout, float size);
    // Boards running away from the viewer, below `horizon` (the wall's foot).
    static Paint planks(const Rgba& wood, float horizon, float boardWidth, std::uint32_t seed);
    static Paint checker(const Rgba& a, const Rgba& b, float horizon, float tileWidth);
};

}  // namespace assetpack
