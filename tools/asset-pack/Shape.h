#pragma once
// A filled region of the picture plane, described by its signed distance:
// negative inside, positive outside, in pixels. Distances let the canvas
// smooth every edge with one sample a pixel, and let shapes be combined
// (union, cut-out, outline) without any polygon clipping. `bounds` always
// contains the whole region; it limits which pixels a fill visits.
//
// Shapes are small immutable values sharing their parts, so copying is cheap.

#include <functional>
#include <vector>

#include "Plane.h"

namespace assetpack {

class Shape {
public:
    using Distance = std::function<float(Vec2)>;

    Shape(Distance distance, Box bounds);

    float distance(Vec2 p) const { return distance_(p); }
    const Box& bounds() const { return bounds_; }

    static Shape circle(Vec2 centre, float radius);
    static Shape ellipse(Vec2 centre, float radiusX, float radiusY);
    static Shape rect(const Box& box, float cornerRadius = 0.0f);
    // Any simple polygon, either winding.
    static Shape polygon(std::vector<Vec2> points);
    // A stroke from a to b with round caps.
    static Shape segment(Vec2 a, Vec2 b, float halfWidth);
    // A polyline of strokes with round joints.
    static Shape path(const std::vector<Vec2>& points, float halfWidth);
    // n corners on a circle, the first straight up from the centre turned by `turn` radians.
    static Shape regularPolygon(Vec2 centre, int corners, float radius, float turn = 0.0f);
    static Shape star(Vec2 centre, int points, float outerRadius, float innerRadius, float turn = 0.0f);
    // An arc stroke of a circle from angle `from` to `to` (radians, 0 to the right, clockwise).
    static Shape arc(Vec2 centre, float radius, float from, float to, float halfWidth);

    Shape unite(const Shape& other) const;
    Shape intersect(const Shape& other) const;
    Shape subtract(const Shape& other) const;
    // The band of `halfWidth` either side of the edge.
    Shape outline(float halfWidth) const;
    Shape grown(float by) const;
    Shape moved(Vec2 offset) const;
    Shape rotated(Vec2 pivot, float radians) const;

private:
    Distance distance_;
    Box bounds_;
};

}  // namespace assetpack
