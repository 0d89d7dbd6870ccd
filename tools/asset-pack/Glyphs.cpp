/*
 * Builds button symbols by uniting or cutting simple overlapping shapes, with no state kept
 * between calls. Offsets from `c` are fractions of `r`, so a symbol scales as a whole; y runs
 * down, so a minus sign moves a point up. Parts that must read as one piece overlap a little,
 * which keeps seams from showing.
 */
#include "Glyphs.h"

#include <numbers>

namespace assetpack {

namespace {
constexpr float pi = std::numbers::pi_v<float>;
}

Shape Glyphs::play(Vec2 c, float r) {
    return Shape::polygon({{c.x - 0.36f * r, c.y - 0.55f * r}, {c.x + 0.55f * r, c.y}, {c.x - 0.36f * r, c.y + 0.55f * r}})
        .grown(0.06f * r);
}

Shape Glyphs::pause(Vec2 c, float r) {
    const float w = 0.2f * r, h = 0.55f * r;
    return Shape::rect({c.x - 0.42f * r, c.y - h, c.x - 0.42f * r + 2 * w, c.y + h}, 0.08f * r)
        .unite(Shape::rect({c.x + 0.42f * r - 2 * w, c.y - h, c.x + 0.42f * r, c.y + h}, 0.08f * r));
}

Shape Glyphs::house(Vec2 c, float r) {
    const Shape roof = Shape::polygon({{c.x, c.y - 0.66f * r}, {c.x + 0.7f * r, c.y - 0.02f * r}, {c.x - 0.7f * r, c.y - 0.02f * r}})
                           .grown(0.04f * r);
    const Shape body = Shape::rect({c.x - 0.46f * r, c.y - 0.1f * r, c.x + 0.46f * r, c.y + 0.58f * r}, 0.05f * r);
    // The door reaches 0.62r down, past the body's 0.58r, so cutting it opens the bottom edge
    // instead of leaving a thin sill.
    const Shape door = Shape::rect({c.x - 0.14f * r, c.y + 0.16f * r, c.x + 0.14f * r, c.y + 0.62f * r}, 0.08f * r);
    // The foot at -0.2r lies below the roof's slope, which is at about -0.39r and -0.24r at the
    // chimney's two sides, so no gap shows.
    const Shape chimney = Shape::rect({c.x + 0.3f * r, c.y - 0.6f * r, c.x + 0.46f * r, c.y - 0.2f * r});
    return roof.unite(body).unite(chimney).subtract(door);
}

Shape Glyphs::restart(Vec2 c, float r) {
    const float radius = 0.46f * r, half = 0.1f * r;
    const float end = -0.5f * pi;  // the top of the circle
    // Runs from -0.35 pi to 1.22 pi, about 283 degrees, leaving a gap across the top that the head
    // points into.
    const Shape ring = Shape::arc(c, radius, end + 0.5f * pi * 0.3f, end + 2 * pi * 0.86f, half);
    // The head points along the circle, clockwise, at its upper left end.
    const Vec2 tip{c.x + radius * std::cos(end + 2 * pi * 0.86f) + 0.3f * r, c.y + radius * std::sin(end + 2 * pi * 0.86f)};
    const Vec2 base{c.x + radius * std::cos(end + 2 * pi * 0.86f), c.y + radius * std::sin(end + 2 * pi * 0.86f)};
    const Shape head = Shape::polygon({{base.x - 0.02f * r, base.y - 0.26f * r}, tip, {base.x - 0.02f * r, base.y + 0.26f * r}});
    return ring.unite(head);
}

Shape Glyphs::arrow(Vec2 c, float r, bool left) {
    const float s = left ? -1.0f : 1.0f;
    // `s` mirrors the symbol: pointing right, the shaft spans -0.58r to 0.42r and ends inside the
    // head.
    const Shape shaft = Shape::rect({c.x - 0.5f * r, c.y - 0.17f * r, c.x + 0.5f * r, c.y + 0.17f * r}, 0.05f * r)
                            .moved({-s * 0.08f * r, 0});
    // Mirroring also reverses the order in which the corners run round, so this relies on polygon
    // taking either direction.
    const Shape head = Shape::polygon({{c.x + s * 0.05f * r, c.y - 0.5f * r}, {c.x + s * 0.6f * r, c.y}, {c.x + s * 0.05f * r, c.y + 0.5f * r}})
                           .grown(0.04f * r);
    return shaft.unite(head);
}

Shape Glyphs::speaker(Vec2 c, float r) {
    const Shape box = Shape::rect({c.x - 0.62f * r, c.y - 0.2f * r, c.x - 0.3f * r, c.y + 0.2f * r}, 0.04f * r);
    const Shape cone = Shape::polygon({{c.x - 0.36f * r, c.y - 0.2f * r}, {c.x + 0.02f * r, c.y - 0.5f * r},
                                       {c.x + 0.02f * r, c.y + 0.5f * r}, {c.x - 0.36f * r, c.y + 0.2f * r}});
    return box.unite(cone).grown(0.03f * r);
}

Shape Glyphs::soundWaves(Vec2 c, float r) {
    // With the same `c` and `r` as speaker, the inner wave starts at 0.17r on the middle line,
    // clear of the cone's front at 0.05r.
    const Vec2 o{c.x - 0.05f * r, c.y};
    return Shape::arc(o, 0.28f * r, -0.3f * pi, 0.3f * pi, 0.06f * r)
        .unite(Shape::arc(o, 0.5f * r, -0.3f * pi, 0.3f * pi, 0.06f * r));
}

// `r` is the reach along x and y, so the arms end about 1.41r from the centre; `halfWidth` is in
// pixels and does not scale with `r`.
Shape Glyphs::cross(Vec2 c, float r, float halfWidth) {
    return Shape::segment({c.x - r, c.y - r}, {c.x + r, c.y + r}, halfWidth)
        .unite(Shape::segment({c.x - r, c.y + r}, {c.x + r, c.y - r}, halfWidth));
}

Shape Glyphs::bulb(Vec2 c, float r) {
    const Shape glass = Shape::circle({c.x, c.y - 0.14f * r}, 0.46f * r)
                            .unite(Shape::polygon({{c.x - 0.3f * r, c.y + 0.1f * r}, {c.x + 0.3f * r, c.y + 0.1f * r},
                                                   {c.x + 0.18f * r, c.y + 0.4f * r}, {c.x - 0.18f * r, c.y + 0.4f * r}}));
    const Shape base = Shape::rect({c.x - 0.2f * r, c.y + 0.42f * r, c.x + 0.2f * r, c.y + 0.62f * r}, 0.06f * r);
    return glass.unite(base);
}

Shape Glyphs::clockFace(Vec2 c, float r) { return Shape::circle(c, 0.62f * r); }

Shape Glyphs::clockHands(Vec2 c, float r) {
    return Shape::segment(c, {c.x, c.y - 0.44f * r}, 0.07f * r)
        .unite(Shape::segment(c, {c.x + 0.3f * r, c.y + 0.12f * r}, 0.07f * r))
        .unite(Shape::circle(c, 0.1f * r));
}

Shape Glyphs::star(Vec2 c, float r) { return Shape::star(c, 5, 0.62f * r, 0.27f * r).grown(0.03f * r); }

}  // namespace assetpack
