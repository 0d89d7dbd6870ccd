#pragma once
// The evidence pieces shown in the lab, the detective's magnifying glass
// and the cell bars laid over the arrested criminal. Each call returns a
// fresh picture centred on its object, transparent around it.

#include "Canvas.h"

namespace assetpack {

class PropPainter {
public:
    static Canvas cup(int size);
    static Canvas ring(int size);
    static Canvas key(int size);
    static Canvas helmet(int size);
    static Canvas cap(int size);
    static Canvas chessKing(int size);
    static Canvas twisterSpinner(int size);
    static Canvas ashtray(int size);
    static Canvas oldPaper(int size);
    static Canvas bottle(int size);
    static Canvas magnifier(int size);
    static Canvas cellBars(int width, int height);
};

}  // namespace assetpack
