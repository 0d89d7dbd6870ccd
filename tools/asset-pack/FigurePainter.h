#pragma once
// The people of the game: the detective on the title screen and the three
// suspects of the arrest scene, standing, seen from the front, filling the
// height of their picture with their feet on its bottom edge.

#include "Canvas.h"

namespace assetpack {

class FigurePainter {
public:
    static Canvas detective(int width, int height);
    // suspect 1: striped burglar; 2: mobster in a pinstripe suit; 3: hooded thief.
    static Canvas suspect(int number, int width, int height);
};

}  // namespace assetpack
