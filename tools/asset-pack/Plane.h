#pragma once
// Points and boxes of the pictures we draw. Picture space: pixels, origin at
// the top-left corner, y downwards (the game's design space, y up, only
// matters for where the pictures are placed, never for how they are drawn).

#include <algorithm>
#include <cmath>

namespace assetpack {

struct Vec2 {
    float x = 0.0f;
    float y = 0.0f;

    friend Vec2 operator+(Vec2 a, Vec2 b) { return {a.x + b.x, a.y + b.y}; }
    friend Vec2 operator-(Vec2 a, Vec2 b) { return {a.x - b.x, a.y - b.y}; }
    friend Vec2 operator*(Vec2 a, float k) { return {a.x * k, a.y * k}; }
    friend Vec2 operator*(float k, Vec2 a) { return {a.x * k, a.y * k}; }
    float length() const { return std::sqrt(x * x + y * y); }
    float dot(Vec2 o) const { return x * o.x + y * o.y; }
    // Turned by `radians` about the origin (clockwise on screen, as y is down).
    Vec2 rotated(float radians) const {
        const float c = std::cos(radians), s = std::sin(radians);
        return {c * x - s * y, s * x + c * y};
    }
};

// An axis-aligned box; empty when right <= left or bottom <= top.
struct Box {
    float left = 0.0f;
    float top = 0.0f;
    float right = 0.0f;
    float bottom = 0.0f;

    static Box around(Vec2 centre, float halfWidth, float halfHeight) {
        return {centre.x - halfWidth, centre.y - halfHeight, centre.x + halfWidth, centre.y + halfHeight};
    }
    static Box sized(float left, float top, float width, float height) {
        return {left, top, left + width, top + height};
    }
    float width() const { return right - left; }
    float height() const { return bottom - top; }
    Vec2 centre() const { return {(left + right) / 2, (top + bottom) / 2}; }
    Box grown(float by) const { return {left - by, top - by, right + by, bottom + by}; }
    Box united(const Box& o) const {
        return {std::min(left, o.left), std::min(top, o.top), std::max(right, o.right), std::max(bottom, o.bottom)};
    }
    Box intersected(const Box& o) const {
        return {std::max(left, o.left), std::max(top, o.top), std::min(right, o.right), std::min(bottom, o.bottom)};
    }
};

}  // namespace assetpack
