/*
 * Checks point-in-rectangle and rectangle-overlap tests against tables of cases. Both treat the
 * border as part of the rectangle: points on an edge are inside, and rectangles that share an edge
 * or one corner overlap. The misses lie a small step beyond an edge.
 */
#include <gtest/gtest.h>

#include "engine/core/Geometry.h"

namespace {

using engine::Point;
using engine::Rect;

struct PointCase {
    Point p;
    bool inside;
};

TEST(RectTest, EdgesAndCornersCountAsInside) {
    const Rect r{{10, 20}, {30, 40}};  // x 10..40, y 20..60
    const PointCase cases[] = {
        {{10, 20}, true},  {{40, 60}, true},  {{10, 60}, true},       {{25, 20}, true},
        {{40, 40}, true},  {{25, 40}, true},  {{9.999f, 40}, false},  {{40.001f, 40}, false},
        {{25, 19.99f}, false}, {{25, 60.01f}, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(r.containsPoint(c.p), c.inside) << c.p.x << "," << c.p.y;
}

TEST(RectTest, ZeroSizedRectHoldsOnlyItsPoint) {
    // With no size the four edges fall together on x 5 and y 5, so the inclusive test still
    // accepts that point.
    const Rect r{{5, 5}, {0, 0}};
    EXPECT_TRUE(r.containsPoint({5, 5}));
    EXPECT_FALSE(r.containsPoint({5.001f, 5}));
}

TEST(RectTest, RectanglesThatOnlyTouchOverlap) {
    const Rect a{{0, 0}, {10, 10}};
    struct Case {
        Rect b;
        bool overlap;
    } cases[] = {
        {{{10, 0}, {5, 5}}, true},     // shares the right edge
        {{{0, 10}, {5, 5}}, true},     // shares the top edge
        {{{10, 10}, {5, 5}}, true},    // shares one corner
        {{{-5, -5}, {5, 5}}, true},    // shares the bottom-left corner
        {{{2, 2}, {2, 2}}, true},      // inside
        {{{10.01f, 0}, {5, 5}}, false},
        {{{0, -5.01f}, {5, 5}}, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(a.intersectsRect(c.b), c.overlap) << c.b.origin.x << "," << c.b.origin.y;
        // Overlap must not depend on which rectangle is asked, so each pair is tried both ways
        // round.
        EXPECT_EQ(c.b.intersectsRect(a), c.overlap);
    }
}

}  // namespace
