/*
 * Describes shapes as signed distance functions: negative inside, zero on the edge, positive
 * outside, each with a box around the part that is inside. Factories build the basic forms, and
 * the combining methods wrap copies of existing shapes in a new function, so operands stay
 * unchanged and need not outlive the result. Longer chains cost more per point, since each layer
 * calls the ones beneath it. Angles are in radians and y grows downwards.
 */
#include "Shape.h"

#include <cmath>
#include <numbers>
#include <utility>

namespace assetpack {

namespace {

float segmentDistance(Vec2 p, Vec2 a, Vec2 b) {
    const Vec2 pa = p - a, ba = b - a;
    const float len2 = ba.dot(ba);
    // Clamping makes points beyond an end measure to that end, which gives strokes round caps. A
    // segment of zero length is treated as a point, avoiding a division by zero.
    const float h = len2 > 0 ? std::clamp(pa.dot(ba) / len2, 0.0f, 1.0f) : 0.0f;
    return (pa - ba * h).length();
}

Box boundsOf(const std::vector<Vec2>& points) {
    // Needs at least one point, because the box starts from the first.
    Box box{points.front().x, points.front().y, points.front().x, points.front().y};
    for (const Vec2& p : points) box = box.united({p.x, p.y, p.x, p.y});
    return box;
}

std::vector<Vec2> ringOfPoints(Vec2 centre, int count, float turn, const std::function<float(int)>& radiusOf) {
    std::vector<Vec2> points;
    for (int i = 0; i < count; ++i) {
        const float angle = turn + 2 * std::numbers::pi_v<float> * static_cast<float>(i) / static_cast<float>(count);
        const float r = radiusOf(i);
        // Angle 0 points straight up and growing angles go clockwise on screen, so with no turn
        // the first corner is at the top.
        points.push_back({centre.x + r * std::sin(angle), centre.y - r * std::cos(angle)});
    }
    return points;
}

}  // namespace

Shape::Shape(Distance distance, Box bounds) : distance_(std::move(distance)), bounds_(bounds) {}

Shape Shape::circle(Vec2 centre, float radius) {
    return Shape([=](Vec2 p) { return (p - centre).length() - radius; }, Box::around(centre, radius, radius));
}

Shape Shape::ellipse(Vec2 centre, float radiusX, float radiusY) {
    // Close to the true distance near the edge, which is all the smoothing needs.
    return Shape(
        [=](Vec2 p) {
            const Vec2 q = p - centre;
            const float k0 = Vec2{q.x / radiusX, q.y / radiusY}.length();
            const float k1 = Vec2{q.x / (radiusX * radiusX), q.y / (radiusY * radiusY)}.length();
            // At the exact centre both lengths are zero and the quotient is undefined; the nearest
            // edge there is the smaller radius away.
            if (k1 == 0.0f) return -std::min(radiusX, radiusY);
            return k0 * (k0 - 1.0f) / k1;
        },
        Box::around(centre, radiusX, radiusY));
}

Shape Shape::rect(const Box& box, float cornerRadius) {
    const Vec2 centre = box.centre();
    const Vec2 half{box.width() / 2, box.height() / 2};
    // Limits the radius to half the shorter side: a 100 by 20 box asked for 50 gets 10 and becomes
    // a pill.
    const float r = std::min({cornerRadius, half.x, half.y});
    return Shape(
        [=](Vec2 p) {
            const Vec2 d = p - centre;
            const Vec2 q{std::fabs(d.x) - half.x + r, std::fabs(d.y) - half.y + r};
            const Vec2 outside{std::max(q.x, 0.0f), std::max(q.y, 0.0f)};
            // The first term measures outside the shrunken core box, the second inside it. For a
            // 100 by 40 box with radius 10, a point 60 to the right of the centre gives q = (20,
            // -10), hence 20 + 0 - 10 = 10, its distance from the edge.
            return outside.length() + std::min(std::max(q.x, q.y), 0.0f) - r;
        },
        box);
}

Shape Shape::polygon(std::vector<Vec2> points) {
    // Has to be taken before the points are moved into the function below.
    const Box bounds = boundsOf(points);
    return Shape(
        [pts = std::move(points)](Vec2 p) {
            // Nearest edge for the size, crossing parity for the side.
            float nearest = (p - pts[0]).dot(p - pts[0]);
            bool inside = false;
            for (size_t i = 0, j = pts.size() - 1; i < pts.size(); j = i++) {
                const Vec2 e = pts[j] - pts[i], w = p - pts[i];
                const float len2 = e.dot(e);
                const float h = len2 > 0 ? std::clamp(w.dot(e) / len2, 0.0f, 1.0f) : 0.0f;
                const Vec2 b = w - e * h;
                nearest = std::min(nearest, b.dot(b));
                // An edge counts when exactly one of its ends lies below p. That skips horizontal
                // edges, which would divide by zero, and keeps a shared corner from being counted
                // twice. Where outlines overlap, an even number of crossings counts as outside.
                if ((pts[i].y > p.y) != (pts[j].y > p.y) &&
                    p.x < (pts[j].x - pts[i].x) * (p.y - pts[i].y) / (pts[j].y - pts[i].y) + pts[i].x) {
                    inside = !inside;
                }
            }
            const float d = std::sqrt(nearest);
            return inside ? -d : d;
        },
        bounds);
}

Shape Shape::segment(Vec2 a, Vec2 b, float halfWidth) {
    return Shape([=](Vec2 p) { return segmentDistance(p, a, b) - halfWidth; },
                 boundsOf({a, b}).grown(halfWidth));
}

Shape Shape::path(const std::vector<Vec2>& points, float halfWidth) {
    return Shape(
        [=](Vec2 p) {
            // Starting from the first point lets a path of one point give a disc; an empty list is
            // not allowed.
            float d = (p - points[0]).length();
            for (size_t i = 1; i < points.size(); ++i) d = std::min(d, segmentDistance(p, points[i - 1], points[i]));
            return d - halfWidth;
        },
        boundsOf(points).grown(halfWidth));
}

Shape Shape::regularPolygon(Vec2 centre, int corners, float radius, float turn) {
    return polygon(ringOfPoints(centre, corners, turn, [=](int) { return radius; }));
}

Shape Shape::star(Vec2 centre, int points, float outerRadius, float innerRadius, float turn) {
    // Corners alternate between the radii, beginning with an outer one, so a star of five points
    // has ten corners.
    return polygon(ringOfPoints(centre, points * 2, turn,
                                [=](int i) { return i % 2 == 0 ? outerRadius : innerRadius; }));
}

Shape Shape::arc(Vec2 centre, float radius, float from, float to, float halfWidth) {
    std::vector<Vec2> points;
    // About one step per 3 pixels of arc, and at least 8. A quarter turn at radius 60 is 94 pixels
    // long and gets 31 steps. Unlike the corner rings above, angle 0 here points right.
    const int steps = std::max(8, static_cast<int>(std::fabs(to - from) * radius / 3.0f));
    for (int i = 0; i <= steps; ++i) {
        const float a = from + (to - from) * static_cast<float>(i) / static_cast<float>(steps);
        points.push_back({centre.x + radius * std::cos(a), centre.y + radius * std::sin(a)});
    }
    return path(points, halfWidth);
}

Shape Shape::unite(const Shape& other) const {
    return Shape([a = *this, b = other](Vec2 p) { return std::min(a.distance(p), b.distance(p)); },
                 bounds_.united(other.bounds_));
}

Shape Shape::intersect(const Shape& other) const {
    return Shape([a = *this, b = other](Vec2 p) { return std::max(a.distance(p), b.distance(p)); },
                 bounds_.intersected(other.bounds_));
}

Shape Shape::subtract(const Shape& other) const {
    // Negating the distance turns the other shape inside out, so this intersects with everything
    // outside it. Cutting cannot enlarge the shape, so the box is kept.
    return Shape([a = *this, b = other](Vec2 p) { return std::max(a.distance(p), -b.distance(p)); }, bounds_);
}

Shape Shape::outline(float halfWidth) const {
    return Shape([a = *this, halfWidth](Vec2 p) { return std::fabs(a.distance(p)) - halfWidth; },
                 bounds_.grown(halfWidth));
}

Shape Shape::grown(float by) const {
    // A negative amount shrinks the shape; the box then stays as it was, larger than needed but
    // still enclosing it.
    return Shape([a = *this, by](Vec2 p) { return a.distance(p) - by; }, bounds_.grown(std::max(by, 0.0f)));
}

Shape Shape::moved(Vec2 offset) const {
    return Shape([a = *this, offset](Vec2 p) { return a.distance(p - offset); },
                 {bounds_.left + offset.x, bounds_.top + offset.y, bounds_.right + offset.x,
                  bounds_.bottom + offset.y});
}

Shape Shape::rotated(Vec2 pivot, float radians) const {
    const std::vector<Vec2> corners{{bounds_.left, bounds_.top},
                                    {bounds_.right, bounds_.top},
                                    {bounds_.right, bounds_.bottom},
                                    {bounds_.left, bounds_.bottom}};
    std::vector<Vec2> turned;
    for (const Vec2& c : corners) turned.push_back(pivot + (c - pivot).rotated(radians));
    // The point is turned back instead of the shape being turned forward. The new box encloses the
    // turned corners of the old one, so it can be looser than the shape and grows with repeated
    // turns.
    return Shape([a = *this, pivot, radians](Vec2 p) { return a.distance(pivot + (p - pivot).rotated(-radians)); },
                 boundsOf(turned));
}

}  // namespace assetpack
