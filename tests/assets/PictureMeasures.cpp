/*
 * Turns decoded pictures into numbers that tests can compare. Boxes come from a picture's size and
 * its centre, outlines from thresholded alpha, and colours from averaging the visible pixels. A
 * pixel counts as visible when its alpha is above 128, both in masks and in mean colours. Nothing
 * is stored here; boxOf alone fetches its picture, from the shared pack.
 */
#include "PictureMeasures.h"

#include <algorithm>
#include <cmath>

namespace packtest {

// Greys have no hue and give 0. Red 1, green 0, blue 0.5 gives -0.5, then -30 degrees, which wraps
// to 330.
float MeanColour::hue() const {
    const float high = std::max({r, g, b}), low = std::min({r, g, b});
    if (high - low < 1e-6f) return 0;
    float h = 0;
    if (high == r) h = std::fmod((g - b) / (high - low), 6.0f);
    else if (high == g) h = (b - r) / (high - low) + 2;
    else h = (r - g) / (high - low) + 4;
    h *= 60;
    return h < 0 ? h + 360 : h;
}

DesignBox PictureMeasures::boxOf(const Placed& placed) {
    const Picture& p = PackFiles::built().picture(placed.name);
    return {placed.x - p.width / 2.0f, placed.y - p.height / 2.0f, placed.x + p.width / 2.0f, placed.y + p.height / 2.0f};
}

std::vector<bool> PictureMeasures::mask(const Picture& picture, int width, int height) {
    std::vector<bool> out(static_cast<size_t>(width) * height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            // Samples at the centre of each target cell: shrinking 100 pixels to 10 reads columns
            // 5, 15 and so on up to 95.
            const int sx = std::min(picture.width - 1, (2 * x + 1) * picture.width / (2 * width));
            const int sy = std::min(picture.height - 1, (2 * y + 1) * picture.height / (2 * height));
            out[static_cast<size_t>(y) * width + x] = picture.alpha(sx, sy) > 128;
        }
    return out;
}

// Both masks must have the same size. Two empty masks count as identical and give 1.
float PictureMeasures::overlap(const std::vector<bool>& a, const std::vector<bool>& b) {
    size_t both = 0, either = 0;
    for (size_t i = 0; i < a.size(); ++i) {
        both += a[i] && b[i];
        either += a[i] || b[i];
    }
    return either == 0 ? 1.0f : static_cast<float>(both) / static_cast<float>(either);
}

MeanColour PictureMeasures::meanColour(const Picture& picture) {
    double r = 0, g = 0, b = 0;
    size_t count = 0;
    for (int y = 0; y < picture.height; ++y)
        for (int x = 0; x < picture.width; ++x) {
            if (picture.alpha(x, y) <= 128) continue;
            const std::uint8_t* p = picture.at(x, y);
            r += p[0], g += p[1], b += p[2];
            ++count;
        }
    if (count == 0) return {};
    const double k = 1.0 / (255.0 * static_cast<double>(count));
    return {static_cast<float>(r * k), static_cast<float>(g * k), static_cast<float>(b * k)};
}

// Goes the short way round the circle: 350 and 10 differ by 340, which becomes 20.
float PictureMeasures::hueDistance(float a, float b) {
    const float d = std::fabs(a - b);
    return std::min(d, 360 - d);
}

}  // namespace packtest
