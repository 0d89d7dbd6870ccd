// The hidden objects can all be found, and told apart: no tap on one
// object's centre can land on another, none hides under the bar, and every
// object of a level has its own outline and hue, shared by its bar icon.

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "LevelLayout.h"
#include "PictureMeasures.h"

namespace {

using packtest::DesignBox;
using packtest::PackFiles;
using packtest::Placed;
using packtest::PictureMeasures;
namespace layout = assetpack::layout;

// Levels and objects are numbered from 1. The point is the centre of the picture, in design units
// with y growing upwards.
Placed objectAt(int level, int object) {
    const layout::DesignPoint p = layout::objectPoint(level, object);
    return {layout::objectPicture(level, object), static_cast<float>(p.x), static_cast<float>(p.y)};
}

Placed iconAt(int level, int object) {
    // Object numbers start at 1 and the array at 0, hence the subtraction. The position depends on
    // the object number alone, so icons of different levels share the same places.
    return {layout::iconPicture(level, object), static_cast<float>(layout::iconX[object - 1]), static_cast<float>(layout::iconY)};
}

std::string label(int level, int object) { return "level " + std::to_string(level) + " object " + std::to_string(object); }

// Hue of the one object or icon; less than this apart reads as "the same colour".
constexpr float distinctHue = 18.0f;
// Outlines sharing more than this share of their pixels read as "the same shape".
constexpr float sameShape = 0.9f;

// Tries each pair in both orders, because containment is not symmetric: a small object's centre
// can lie in a large object's box while the large one's centre lies outside the small box. Boxes
// may overlap at their edges; only the centres must stay clear.
TEST(HiddenObjects, NoObjectCentreLiesInAnotherObjectsBox) {
    for (int level = 1; level <= layout::levelCount; ++level)
        for (int a = 1; a <= layout::objectsPerLevel; ++a)
            for (int b = 1; b <= layout::objectsPerLevel; ++b) {
                if (a == b) continue;
                const DesignBox box = PictureMeasures::boxOf(objectAt(level, a));
                const Placed centre = objectAt(level, b);
                EXPECT_FALSE(box.contains(centre.x, centre.y)) << label(level, b) << "'s centre is inside " << label(level, a);
            }
}

TEST(HiddenObjects, EveryObjectIsOnScreenAndClearOfTheBar) {
    for (int level = 1; level <= layout::levelCount; ++level)
        for (int object = 1; object <= layout::objectsPerLevel; ++object) {
            const DesignBox box = PictureMeasures::boxOf(objectAt(level, object));
            // With y growing upwards, the bar fills the strip below barTop, so an object's lower
            // edge may touch that line but not cross it.
            EXPECT_GE(box.bottom, layout::barTop) << label(level, object);
            EXPECT_GE(box.left, 0) << label(level, object);
            EXPECT_LE(box.right, layout::designWidth) << label(level, object);
            EXPECT_LE(box.top, layout::designHeight) << label(level, object);
        }
}

TEST(HiddenObjects, ObjectsAreBigEnoughToTap) {
    for (int level = 1; level <= layout::levelCount; ++level)
        for (int object = 1; object <= layout::objectsPerLevel; ++object) {
            const auto& picture = PackFiles::built().picture(layout::objectPicture(level, object));
            // The minimum applies to the whole picture, transparent margin included.
            EXPECT_GE(picture.width, 40) << label(level, object);
            EXPECT_GE(picture.height, 40) << label(level, object);
        }
}

TEST(HiddenObjects, ObjectsOfALevelDifferInOutlineAndHue) {
    for (int level = 1; level <= layout::levelCount; ++level)
        for (int a = 1; a <= layout::objectsPerLevel; ++a)
            for (int b = a + 1; b <= layout::objectsPerLevel; ++b) {
                const auto& pa = PackFiles::built().picture(layout::iconPicture(level, a));
                const auto& pb = PackFiles::built().picture(layout::iconPicture(level, b));
                EXPECT_NE(pa.rgba, pb.rgba) << label(level, a) << " and " << b << " have the same icon";
                // Both masks are made at 40 by 40, so icons of different sizes can be compared
                // cell by cell. Outline and hue are separate demands: a pair that differs in only
                // one of them still fails.
                EXPECT_LT(PictureMeasures::overlap(PictureMeasures::mask(pa, 40, 40), PictureMeasures::mask(pb, 40, 40)), sameShape)
                    << label(level, a) << " and " << b << " share an outline";
                EXPECT_GE(PictureMeasures::hueDistance(PictureMeasures::meanColour(pa).hue(), PictureMeasures::meanColour(pb).hue()), distinctHue)
                    << label(level, a) << " and " << b << " share a hue";
            }
}

TEST(HiddenObjects, EachIconIsItsObjectMadeSmaller) {
    for (int level = 1; level <= layout::levelCount; ++level)
        for (int object = 1; object <= layout::objectsPerLevel; ++object) {
            const auto& big = PackFiles::built().picture(layout::objectPicture(level, object));
            const auto& small = PackFiles::built().picture(layout::iconPicture(level, object));
            // Only the width has to shrink; the overlap check below covers the shape.
            EXPECT_LT(small.width, big.width) << label(level, object);
            EXPECT_GT(PictureMeasures::overlap(PictureMeasures::mask(big, 40, 40), PictureMeasures::mask(small, 40, 40)), 0.85f)
                << label(level, object);
            // The 8 allowed between an object and its own icon is well under the 18 required
            // between two icons of a level, so shrinking may shift the hue a little without making
            // the icon look like another's.
            EXPECT_LT(PictureMeasures::hueDistance(PictureMeasures::meanColour(big).hue(), PictureMeasures::meanColour(small).hue()), 8.0f)
                << label(level, object);
        }
}

TEST(HiddenObjects, ObjectsStandOutFromTheRoomBehindThem) {
    // Colour distance between an object and the patch of room it covers.
    for (int level = 1; level <= layout::levelCount; ++level) {
        // The room picture is read at one pixel per design unit, which the coordinate sums below
        // depend on.
        const auto& room = PackFiles::built().picture("level " + std::to_string(level) + ".png");
        for (int object = 1; object <= layout::objectsPerLevel; ++object) {
            const auto& picture = PackFiles::built().picture(layout::objectPicture(level, object));
            const layout::DesignPoint p = layout::objectPoint(level, object);
            double behind[3] = {0, 0, 0};
            int count = 0;
            for (int y = 0; y < picture.height; ++y)
                for (int x = 0; x < picture.width; ++x) {
                    // Finds the room pixel behind picture pixel (x, y). Picture rows run downwards
                    // while design y runs upwards, so y is flipped first. For an object 60 wide at
                    // x 300, column 0 falls on room column 270; if the design height were 700, an
                    // object 40 high at y 200 would start at row 700 - 200 - 20 = 480.
                    const int rx = p.x - picture.width / 2 + x, ry = (layout::designHeight - p.y) - picture.height / 2 + y;
                    // Pixels at most half opaque are left out, since the room shows through there.
                    // The bounds tests come before the room is read, so no pixel outside it is
                    // fetched.
                    if (picture.alpha(x, y) <= 128 || rx < 0 || ry < 0 || rx >= room.width || ry >= room.height) continue;
                    for (int c = 0; c < 3; ++c) behind[c] += room.at(rx, ry)[c] / 255.0;
                    ++count;
                }
            // Stops the test before the divisions by count below when no solid pixel of the object
            // lies over the room.
            ASSERT_GT(count, 0) << label(level, object);
            const auto mean = PictureMeasures::meanColour(picture);
            // Straight-line distance between the two average colours, with channels from 0 to 1.
            // Differences of 0.1, 0.05 and 0.05 give about 0.122 and just pass; 0.1 in a single
            // channel fails. Only averages are compared, so a pattern in the room counts by its
            // mean colour.
            const double d = std::hypot(mean.r - behind[0] / count, mean.g - behind[1] / count, mean.b - behind[2] / count);
            EXPECT_GT(d, 0.12) << label(level, object) << " blends into the room";
        }
    }
}

TEST(HiddenObjects, IconsFitTheBarWithoutTouching) {
    for (int level = 1; level <= layout::levelCount; ++level)
        for (int object = 1; object <= layout::objectsPerLevel; ++object) {
            const DesignBox box = PictureMeasures::boxOf(iconAt(level, object));
            // Positions repeat from level to level but the pictures do not, so width and fit are
            // checked for every level.
            EXPECT_LE(box.right - box.left, 60) << label(level, object);
            EXPECT_GE(box.bottom, 0) << label(level, object);
            EXPECT_LE(box.top, layout::barTop) << label(level, object);
            // The last icon has no right-hand partner. Only icons with consecutive numbers are
            // compared, which covers the whole row as long as iconX keeps them in order.
            if (object < layout::objectsPerLevel) {
                EXPECT_FALSE(box.overlaps(PictureMeasures::boxOf(iconAt(level, object + 1)))) << label(level, object);
            }
        }
}

}  // namespace
