/*
 * Gives a level and object number a fixed outline and colour, then paints that look as a shaded
 * badge on a new square canvas. lookOf picks the look through two per-level tables, and paint
 * turns its outline into one shape from which the shadow, rim, body and highlights are derived.
 * Nothing is random or stored, so the same numbers give the same look.
 */
#include "ObjectPainter.h"

#include <algorithm>
#include <array>

namespace assetpack {

namespace {

// look index = (step * (object - 1) + offset) mod 10, a different shuffle per
// level; steps are prime to 10 so each level gets all ten. Level 6 matches
// level 4 at object 4 for both outline and colour.
struct Shuffle {
    int step;
    int offset;
};
constexpr std::array<Shuffle, 10> outlineShuffle{{{1, 0}, {3, 1}, {7, 2}, {1, 3}, {9, 4}, {3, 7}, {7, 5}, {1, 6}, {9, 8}, {3, 9}}};
constexpr std::array<Shuffle, 10> colourShuffle{{{1, 0}, {1, 3}, {3, 5}, {7, 1}, {9, 2}, {1, 9}, {3, 8}, {7, 4}, {1, 6}, {9, 7}}};

// Level 4, object 4 gives outline (1 * 3 + 3) % 10 = 6 and level 6 gives (3 * 3 + 7) % 10 = 6;
// their colours both come to 2.
int shuffled(const Shuffle& s, int object) { return (s.step * (object - 1) + s.offset) % ObjectPainter::lookCount; }

Rgba hueOf(int index) {
    // Ten hues a tenth of the circle apart; the greens are deepened a little so
    // they do not run together.
    const float value = (index == 3 || index == 4) ? 0.8f : 0.95f;
    return Rgba::hsv(index * 36.0f, 0.85f, value);
}

}  // namespace

// Both numbers count from 1; `level` must be 1 to 10, as it indexes the tables directly.
ObjectLook ObjectPainter::lookOf(int level, int object) {
    const int outline = shuffled(outlineShuffle[level - 1], object);
    const int colour = shuffled(colourShuffle[level - 1], object);
    return {static_cast<ObjectOutline>(outline), hueOf(colour)};
}

Shape ObjectPainter::outlineShape(ObjectOutline outline, Vec2 c, float r) {
    switch (outline) {
        case ObjectOutline::Circle: return Shape::circle(c, r);
        case ObjectOutline::Square: return Shape::rect(Box::around(c, r * 0.86f, r * 0.86f), r * 0.16f);
        case ObjectOutline::Triangle:
            return Shape::polygon({{c.x, c.y - r}, {c.x + r, c.y + r * 0.8f}, {c.x - r, c.y + r * 0.8f}}).grown(r * 0.04f);
        case ObjectOutline::Star: return Shape::star(c, 5, r, r * 0.45f).grown(r * 0.03f);
        case ObjectOutline::Diamond:
            return Shape::polygon({{c.x, c.y - r}, {c.x + r * 0.72f, c.y}, {c.x, c.y + r}, {c.x - r * 0.72f, c.y}});
        case ObjectOutline::Ring: return Shape::circle(c, r).subtract(Shape::circle(c, r * 0.5f));
        case ObjectOutline::Cross:
            return Shape::rect(Box::around(c, r * 0.3f, r * 0.95f), r * 0.1f)
                .unite(Shape::rect(Box::around(c, r * 0.95f, r * 0.3f), r * 0.1f));
        case ObjectOutline::Heart:
            return Shape::circle({c.x - r * 0.44f, c.y - r * 0.32f}, r * 0.52f)
                .unite(Shape::circle({c.x + r * 0.44f, c.y - r * 0.32f}, r * 0.52f))
                .unite(Shape::polygon({{c.x - r * 0.92f, c.y - r * 0.1f}, {c.x + r * 0.92f, c.y - r * 0.1f}, {c.x, c.y + r * 0.92f}}));
        case ObjectOutline::Hexagon: return Shape::regularPolygon(c, 6, r, 3.14159265f / 6);
        // The cutting circle sits to the upper right, leaving a crescent at the lower left.
        case ObjectOutline::Moon: return Shape::circle(c, r).subtract(Shape::circle({c.x + r * 0.48f, c.y - r * 0.28f}, r * 0.78f));
    }
    return Shape::circle(c, r);
}

Canvas ObjectPainter::paint(const ObjectLook& look, int side) {
    Canvas canvas(side, side);
    const float rim = std::max(1.5f, side * 0.035f);
    // Leaves room for the rim and the shifted shadow: at side 50 the rim is 1.75 and the margin 2,
    // so `r` is 21.25 and a circle's shadow ends 24.25 below the middle, within the 25 available.
    const float r = side / 2.0f - rim - std::max(1.5f, side * 0.04f);
    const Vec2 c = canvas.centre() - Vec2{0, side * 0.01f};
    const Shape body = outlineShape(look.outline, c, r);
    canvas.fill(body.grown(rim).moved({side * 0.02f, side * 0.035f}), Rgba{0, 0, 0, 0.35f});
    // The body fill that follows covers all but a band `rim` wide, so this must be drawn before
    // it.
    canvas.fill(body.grown(rim), look.colour.shaded(-0.65f));
    canvas.fill(body, Paint::radial({c.x - r * 0.35f, c.y - r * 0.4f}, r * 1.7f, look.colour.shaded(0.35f), look.colour.shaded(-0.35f)));
    canvas.fill(body.grown(-rim * 1.2f).outline(std::max(0.5f, side * 0.01f)), Rgba{1, 1, 1, 0.25f});
    // Clipped to the body, or the gloss would spill into a ring's hole.
    canvas.fill(Shape::ellipse({c.x - r * 0.3f, c.y - r * 0.42f}, r * 0.32f, r * 0.18f).intersect(body.grown(-rim)),
                Rgba{1, 1, 1, 0.45f});
    return canvas;
}

}  // namespace assetpack
