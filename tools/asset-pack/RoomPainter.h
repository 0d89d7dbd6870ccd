#pragma once
// The ten search scenes, one room each (study, living room, kitchen,
// library, bedroom, attic, office, bar, cellar, gallery), at 1024x768. The
// rooms are kept muted and mid-dark so the saturated, outlined hidden
// objects drawn over them stand out wherever they are placed.

#include "Canvas.h"

namespace assetpack {

class RoomPainter {
public:
    static constexpr int width = 1024;
    static constexpr int height = 768;

    // level counts from 1.
    static Canvas paint(int level);
};

}  // namespace assetpack
