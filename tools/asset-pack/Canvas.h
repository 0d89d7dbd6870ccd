#pragma once
// A picture being drawn: width x height pixels of straight-alpha colour,
// transparent to start with. Every drawing call composites "over" what is
// there; nothing reads the clock or any global state, so the same calls give
// the same pixels.

#include <cstdint>
#include <vector>

#include "Paint.h"
#include "Plane.h"
#include "Rgba.h"
#include "Shape.h"

namespace assetpack {

class Canvas {
public:
    Canvas(int width, int height);

    int width() const { return width_; }
    int height() const { return height_; }
    Vec2 centre() const { return {width_ / 2.0f, height_ / 2.0f}; }
    Box frame() const { return Box::sized(0, 0, static_cast<float>(width_), static_cast<float>(height_)); }

    void fill(const Shape& shape, const Paint& paint, float opacity = 1.0f);
    void fillAll(const Paint& paint);
    // Composites `coverage` (0..1) of `colour` over one pixel; outside is ignored.
    void blend(int x, int y, const Rgba& colour, float coverage);
    // Puts another picture over this one with its top-left corner at `topLeft`.
    void draw(const Canvas& picture, Vec2 topLeft, float opacity = 1.0f);

    const Rgba& pixel(int x, int y) const { return pixels_[static_cast<size_t>(y) * width_ + x]; }
    // Row-major R, G, B, A bytes; fully transparent pixels are stored as zero.
    std::vector<std::uint8_t> toBytes() const;

private:
    int width_;
    int height_;
    std::vector<Rgba> pixels_;
};

}  // namespace assetpack
