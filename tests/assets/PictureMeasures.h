#pragma once
// Measures of decoded pictures that the layout and look tests compare:
// where a picture sits on the design screen, its opaque outline, and the
// mean colour and hue of what it shows.

#include <string>
#include <vector>

#include "PackFiles.h"

namespace packtest {

// A picture placed with its centre at a design point (origin bottom-left, y up).
struct Placed {
    std::string name;
    float x;
    float y;
};

struct DesignBox {
    float left, bottom, right, top;

    bool contains(float x, float y) const { return x >= left && x <= right && y >= bottom && y <= top; }
    bool overlaps(const DesignBox& o) const { return left < o.right && o.left < right && bottom < o.top && o.bottom < top; }
};

struct MeanColour {
    float r = 0, g = 0, b = 0;
    float hue() const;  // degrees, 0..360
};

class PictureMeasures {
public:
    static DesignBox boxOf(const Placed& placed);
    // Which pixels are more than half opaque, resampled to width x height.
    static std::vector<bool> mask(const Picture& picture, int width, int height);
    // Shared pixels over pixels in either mask.
    static float overlap(const std::vector<bool>& a, const std::vector<bool>& b);
    // Mean of the pixels that are more than half opaque.
    static MeanColour meanColour(const Picture& picture);
    // Smallest angle between two hues, in degrees.
    static float hueDistance(float a, float b);
};

}  // namespace packtest
