/*
 * Composites shapes, paints and other pictures into a grid of straight-alpha pixels and turns the
 * result into bytes. Shape fills, whole-picture fills and pasted pictures end in blend, which
 * clips to the picture and does the alpha arithmetic, so later calls cover earlier ones.
 */
#include "Canvas.h"

#include <algorithm>
#include <cmath>

namespace assetpack {

Canvas::Canvas(int width, int height)
    : width_(width), height_(height), pixels_(static_cast<size_t>(width) * height, Rgba{0, 0, 0, 0}) {}

void Canvas::blend(int x, int y, const Rgba& colour, float coverage) {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
    const float sa = std::clamp(colour.a * coverage, 0.0f, 1.0f);
    // Leaving here keeps outA above zero, so the divisions below are defined even over a fully
    // transparent pixel.
    if (sa <= 0.0f) return;
    Rgba& d = pixels_[static_cast<size_t>(y) * width_ + x];
    const float keep = d.a * (1 - sa);
    const float outA = sa + keep;
    d = {(colour.r * sa + d.r * keep) / outA, (colour.g * sa + d.g * keep) / outA,
         (colour.b * sa + d.b * keep) / outA, outA};
}

void Canvas::fill(const Shape& shape, const Paint& paint, float opacity) {
    // One extra pixel around the bounds takes in the soft rim; clipping to the frame avoids
    // visiting pixels that blend would drop.
    const Box area = shape.bounds().grown(1.0f).intersected(frame());
    const int x0 = static_cast<int>(std::floor(area.left)), x1 = static_cast<int>(std::ceil(area.right));
    const int y0 = static_cast<int>(std::floor(area.top)), y1 = static_cast<int>(std::ceil(area.bottom));
    for (int y = y0; y < y1; ++y) {
        for (int x = x0; x < x1; ++x) {
            const Vec2 p{x + 0.5f, y + 0.5f};
            // The edge is softened over one pixel: a centre 0.25 outside the shape gives 0.25
            // coverage, one on the edge 0.5, one 0.5 inside 1.
            const float coverage = std::clamp(0.5f - shape.distance(p), 0.0f, 1.0f);
            if (coverage > 0.0f) blend(x, y, paint.at(p), coverage * opacity);
        }
    }
}

void Canvas::fillAll(const Paint& paint) {
    for (int y = 0; y < height_; ++y)
        for (int x = 0; x < width_; ++x) blend(x, y, paint.at({x + 0.5f, y + 0.5f}), 1.0f);
}

void Canvas::draw(const Canvas& picture, Vec2 topLeft, float opacity) {
    const int ox = static_cast<int>(std::lround(topLeft.x)), oy = static_cast<int>(std::lround(topLeft.y));
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x) blend(ox + x, oy + y, picture.pixel(x, y), opacity);
}

std::vector<std::uint8_t> Canvas::toBytes() const {
    std::vector<std::uint8_t> bytes;
    bytes.reserve(pixels_.size() * 4);
    const auto byte = [](float v) { return static_cast<std::uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255)); };
    for (const Rgba& p : pixels_) {
        const std::uint8_t a = byte(p.a);
        if (a == 0) {
            bytes.insert(bytes.end(), {0, 0, 0, 0});
        } else {
            bytes.insert(bytes.end(), {byte(p.r), byte(p.g), byte(p.b), a});
        }
    }
    return bytes;
}

}  // namespace assetpack
