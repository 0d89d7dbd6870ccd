/*
 * Paints furniture, windows, lamps and room finishes onto one shared canvas, each piece built from
 * shape fills laid back to front. Most pieces scale from a Box or from a floor point and a size,
 * mixed with fixed pixel margins, so very small boxes squeeze the details. softShadow, woodBox and
 * lightPool are the common building blocks, and blinds and armchair reuse whole pieces. Variation
 * in books, bottles, leaves, hills and rooftops comes from a Random created inside the call,
 * seeded by an argument or by the position. Since later fills cover earlier ones, the order of
 * statements, and of calls, is part of the picture.
 */
#include "FurniturePainter.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "Patterns.h"
#include "Random.h"

namespace assetpack {

namespace {

constexpr float pi = std::numbers::pi_v<float>;

// A vertical gradient: both end points share x 0, so the colour depends on y alone, from
// shaded(amount) at the box's top to shaded(-amount) at its bottom. Shapes reaching past the box
// should be given their own bounds if the full range matters.
Paint topLit(const Box& box, const Rgba& colour, float amount = 0.2f) {
    return Paint::linear({0, box.top}, {0, box.bottom}, colour.shaded(amount), colour.shaded(-amount));
}

const Rgba brass = Rgba::hex(0xc9a24a);

}  // namespace

// The ellipse is centred on the box's bottom edge, so its upper half lies behind the piece;
// callers paint it first for that reason. For a width of 200 it is 116 by 12 in radius, 16 pixels
// beyond each side. Below a width of 100 the flat radius stays at 6, so small pieces keep a
// visible shadow.
void FurniturePainter::softShadow(const Box& box, float opacity) {
    const Vec2 c{box.centre().x, box.bottom};
    canvas_.fill(Shape::ellipse(c, box.width() * 0.58f, std::max(6.0f, box.width() * 0.06f)), Paint::radial(c, box.width() * 0.58f, Rgba{0, 0, 0, opacity}, Rgba{0, 0, 0, 0}));
}

void FurniturePainter::woodBox(const Box& box, const Rgba& wood, float corner) {
    // The last argument is the sum of left and top, so the grain varies with where the box stands;
    // boxes at (40, 100) and (100, 40) both pass 140.
    canvas_.fill(Shape::rect(box, corner), topLit(box, wood, 0.12f).grained(0.12f, 30, static_cast<std::uint32_t>(box.left + box.top)));
    canvas_.fill(Shape::rect(box, corner).outline(0.8f), wood.shaded(-0.5f));
}

// Fills each row from left to right until the next book would not fit, then lays the board. The
// seed picks sizes, colours, tilts and gaps. All rows share one Random, so adding or removing a
// draw changes the books that follow, not just the one at hand.
void FurniturePainter::bookshelf(const Box& box, const Rgba& wood, int shelves, std::uint32_t seed) {
    softShadow(box, 0.4f);
    woodBox(box, wood);
    const Box inside = box.grown(-10);
    canvas_.fill(Shape::rect(inside), wood.shaded(-0.55f));
    Random random(seed);
    const float rowHeight = inside.height() / static_cast<float>(shelves);
    for (int s = 0; s < shelves; ++s) {
        const float bottom = inside.top + rowHeight * (s + 1);
        float x = inside.left + 2;
        while (x < inside.right - 8) {
            const float w = random.between(7, 15);
            if (x + w > inside.right - 2) break;
            // Heights follow the row: with a box 320 high and 5 shelves, inside is 300 and a row
            // 60, so books are 33 to 51 high. Standing 6 above the row's end, the tallest still
            // ends 3 below the row's start, clear of the board above, which reaches 2 into the
            // row.
            const float h = rowHeight * random.between(0.55f, 0.85f);
            const Rgba spine = Rgba::hsv(random.between(0, 360), random.between(0.25f, 0.5f), random.between(0.3f, 0.55f));
            const bool leaning = random.chance(0.08f);
            Shape book = Shape::rect({x, bottom - 6 - h, x + w, bottom - 6}, 1);
            // The turn is about the book's lower right corner, which keeps that corner on the
            // board.
            if (leaning) book = book.rotated({x + w, bottom - 6}, 0.25f);
            canvas_.fill(book, topLit({x, bottom - h, x + w, bottom}, spine, 0.1f));
            // The band is not rotated with the book, so the intersection trims it to a leaning
            // spine.
            canvas_.fill(Shape::rect({x + 1, bottom - 6 - h * 0.75f, x + w - 1, bottom - 6 - h * 0.7f}).intersect(book), spine.shaded(0.35f));
            x += w + (leaning ? 6 : random.between(0, 2));
            if (random.chance(0.06f)) x += random.between(10, 22);
        }
        // The board's top edge is at bottom - 6, the line the books stand on; both numbers have to
        // change together.
        woodBox({box.left + 4, bottom - 6, box.right - 4, bottom + 2}, wood.shaded(0.05f), 1);
    }
}

void FurniturePainter::table(const Box& box, const Rgba& wood, const Rgba* cloth) {
    softShadow(box, 0.35f);
    // Both legs are inset by one leg width: a table 200 wide has legs 10 wide, at 10 to 20 and 180
    // to 190 from its left. They start 10 below the top and the 14 thick board is painted
    // afterwards, which hides their upper ends.
    const float legW = std::max(8.0f, box.width() * 0.05f);
    for (const float lx : {box.left + legW, box.right - 2 * legW})
        woodBox({lx, box.top + 10, lx + legW, box.bottom}, wood.shaded(-0.1f));
    woodBox({box.left, box.top, box.right, box.top + 14}, wood);
    // A null cloth means a bare table. The cloth hangs over the board down to 45% of the height,
    // and the circles along its lower edge form the trim.
    if (cloth != nullptr) {
        const Shape drape = Shape::polygon({{box.left - 6, box.top - 2}, {box.right + 6, box.top - 2}, {box.right + 12, box.top + box.height() * 0.45f},
                                            {box.left - 12, box.top + box.height() * 0.45f}});
        canvas_.fill(drape, topLit(drape.bounds(), *cloth, 0.15f));
        for (float x = box.left; x < box.right; x += 22)
            canvas_.fill(Shape::circle({x, box.top + box.height() * 0.45f}, 5), cloth->shaded(-0.2f));
    }
}

void FurniturePainter::desk(const Box& box, const Rgba& wood) {
    softShadow(box, 0.4f);
    const float pedestal = box.width() * 0.3f;
    woodBox({box.left + 6, box.top + 12, box.left + 6 + pedestal, box.bottom}, wood.shaded(-0.08f));
    woodBox({box.right - 6 - pedestal, box.top + 12, box.right - 6, box.bottom}, wood.shaded(-0.08f));
    for (int i = 0; i < 3; ++i) {
        // A third of the space below the top 12 pixels. With a height of 102 this is 30, and the
        // drawers span 17 to 41, 47 to 71 and 77 to 101, just inside the pedestal.
        const float h = (box.height() - 12) / 3;
        for (const float left : {box.left + 6, box.right - 6 - pedestal}) {
            const Box drawer{left + 5, box.top + 14 + i * h + 3, left + pedestal - 5, box.top + 14 + (i + 1) * h - 3};
            canvas_.fill(Shape::rect(drawer, 2).outline(0.8f), wood.shaded(-0.5f));
            canvas_.fill(Shape::rect(Box::around(drawer.centre(), 8, 2.5f), 2), brass);
        }
    }
    canvas_.fill(Shape::rect({box.left + 6 + pedestal, box.top + 14, box.right - 6 - pedestal, box.top + 40}), wood.shaded(-0.3f));
    // The desk top comes last and is 16 thick, so it covers the pedestals' upper ends, which begin
    // at 12.
    woodBox({box.left, box.top, box.right, box.top + 16}, wood.shaded(0.05f));
}

void FurniturePainter::sofa(const Box& box, const Rgba& fabric) {
    softShadow(box, 0.4f);
    const float arm = box.width() * 0.1f;
    const Box back{box.left + arm * 0.5f, box.top, box.right - arm * 0.5f, box.top + box.height() * 0.6f};
    canvas_.fill(Shape::rect(back, 18), topLit(back, fabric, 0.15f).textured(0.05f, 6, 5));
    const Box seat{box.left + arm * 0.6f, box.top + box.height() * 0.48f, box.right - arm * 0.6f, box.bottom - box.height() * 0.12f};
    canvas_.fill(Shape::rect(seat, 10), topLit(seat, fabric.shaded(0.08f), 0.2f));
    // The seat is 0.88 of the box wide and is split into cushions of roughly 90. A sofa 300 wide
    // has a seat of 264, so 3 cushions of 88 with 2 seams; one 100 wide rounds to a single cushion
    // without a seam. The minimum of 1 keeps the division below valid for narrow boxes.
    const int cushions = std::max(1, static_cast<int>(std::lround(seat.width() / 90)));
    const float cw = seat.width() / cushions;
    for (int i = 1; i < cushions; ++i)
        canvas_.fill(Shape::rect({seat.left + i * cw - 1, seat.top + 4, seat.left + i * cw + 1, seat.bottom - 4}), fabric.shaded(-0.35f));
    // The arms follow the back and seat so that they cover the ends of both.
    for (const float ax : {box.left, box.right - arm}) {
        const Box a{ax, box.top + box.height() * 0.35f, ax + arm, box.bottom - box.height() * 0.1f};
        canvas_.fill(Shape::rect(a, arm * 0.45f), topLit(a, fabric.shaded(-0.05f), 0.2f));
    }
    for (const float lx : {box.left + arm * 0.5f, box.right - arm * 0.5f - 8})
        canvas_.fill(Shape::rect({lx, box.bottom - box.height() * 0.12f, lx + 8, box.bottom}, 2), Rgba::hex(0x2b1a10));
}

// An armchair is a sofa with room for one.
void FurniturePainter::armchair(const Box& box, const Rgba& fabric) { sofa(box, fabric); }

void FurniturePainter::bed(const Box& box, const Rgba& frame, const Rgba& blanket) {
    softShadow(box, 0.4f);
    const Box head{box.left, box.top, box.left + box.width() * 0.12f, box.bottom};
    woodBox(head, frame, 6);
    // Worked out here because the mattress and blanket end at the footboard, but painted after
    // them so that it hides their right ends.
    const Box foot{box.right - box.width() * 0.06f, box.top + box.height() * 0.4f, box.right, box.bottom};
    const Box mattress{head.right - 4, box.top + box.height() * 0.38f, foot.left + 4, box.bottom - box.height() * 0.22f};
    canvas_.fill(Shape::rect(mattress, 8), Rgba::hex(0xece6da));
    canvas_.fill(Shape::ellipse({head.right + 40, mattress.top + 4}, 38, 16), topLit(mattress, Rgba::hex(0xf6f2ea)));
    // The pillow reaches from 2 to 78 past the headboard, so a blanket starting at 70 covers its
    // last 8 pixels. The fixed offset needs room: the blanket is 0.82 of the box width less 64,
    // which is 100 for a bed 200 wide and nothing at about 78.
    const Box cover{head.right + 70, mattress.top - 6, foot.left + 6, mattress.bottom + 14};
    canvas_.fill(Shape::rect(cover, 10), topLit(cover, blanket, 0.2f).textured(0.05f, 8, 2));
    canvas_.fill(Shape::rect({cover.left, cover.top, cover.left + 18, cover.bottom}, 8), blanket.shaded(0.25f));
    woodBox(foot, frame, 4);
    woodBox({head.right - 6, box.bottom - box.height() * 0.22f, foot.left + 6, box.bottom - box.height() * 0.1f}, frame.shaded(-0.1f));
}

void FurniturePainter::cabinet(const Box& box, const Rgba& wood, int drawers) {
    softShadow(box, 0.4f);
    woodBox(box, wood, 3);
    woodBox({box.left - 4, box.top, box.right + 4, box.top + 10}, wood.shaded(0.08f));
    // The 24 pixels set aside are 16 above the first drawer and, with the 4 pixel gaps, 12 below
    // the last. A height of 144 with 3 drawers gives h = 40 and drawers at 16 to 52, 56 to 92 and
    // 96 to 132. The count must be positive.
    const float h = (box.height() - 24) / static_cast<float>(drawers);
    for (int i = 0; i < drawers; ++i) {
        const Box drawer{box.left + 8, box.top + 16 + i * h, box.right - 8, box.top + 12 + (i + 1) * h};
        canvas_.fill(Shape::rect(drawer, 3), topLit(drawer, wood.shaded(0.05f), 0.08f));
        canvas_.fill(Shape::rect(drawer, 3).outline(0.8f), wood.shaded(-0.5f));
        canvas_.fill(Shape::circle(drawer.centre(), 3.5f), brass);
    }
}

// Layers the view from back to front: sky, moon or cloud, rooftops, then the bars and sill, then
// the curtains. Null curtains leave the window bare. With curtains the piece reaches 30 pixels
// past each side of the box, 24 above it and 30 below, so callers need that space.
void FurniturePainter::window(const Box& box, const Rgba& frame, bool night, const Rgba* curtains) {
    const Box glass = box.grown(-8);
    const Rgba skyTop = night ? Rgba::hex(0x0c1430) : Rgba::hex(0x7fb6e6);
    const Rgba skyLow = night ? Rgba::hex(0x2b3a6b) : Rgba::hex(0xd6ecf8);
    canvas_.fill(Shape::rect(box, 3), topLit(box, frame, 0.15f));
    canvas_.fill(Shape::rect(glass), Paint::linear({0, glass.top}, {0, glass.bottom}, skyTop, skyLow));
    if (night) {
        const Vec2 moon{glass.right - glass.width() * 0.28f, glass.top + glass.height() * 0.25f};
        // The glow's radius, 0.3 of the glass width, is larger than the moon's distance of 0.28
        // from the right edge, so without the intersection it would spill onto the frame.
        canvas_.fill(Shape::circle(moon, glass.width() * 0.3f).intersect(Shape::rect(glass)), Paint::radial(moon, glass.width() * 0.3f, Rgba::hex(0xfff8d0, 0.35f), Rgba::hex(0xfff8d0, 0)));
        canvas_.fill(Shape::circle(moon, glass.width() * 0.08f), Rgba::hex(0xfff4c4));
    } else {
        const Vec2 cloud{glass.left + glass.width() * 0.35f, glass.top + glass.height() * 0.3f};
        canvas_.fill(Shape::ellipse(cloud, glass.width() * 0.18f, 9).unite(Shape::circle(cloud + Vec2{8, -7}, 11)).intersect(Shape::rect(glass)), Rgba{1, 1, 1, 0.85f});
    }
    // Rooftops in the lower panes.
    Random random(static_cast<std::uint64_t>(box.left * 31 + box.top));
    // Roofs are 16 wide at a step of 18, leaving 2 pixels of sky between them; the last may run
    // past the glass and is clipped.
    for (float x = glass.left; x < glass.right; x += 18) {
        const float h = random.between(0.1f, 0.3f) * glass.height();
        canvas_.fill(Shape::rect({x, glass.bottom - h, x + 16, glass.bottom}).intersect(Shape::rect(glass)), night ? Rgba::hex(0x141a2c) : Rgba::hex(0x8a96a8));
    }
    canvas_.fill(Shape::rect({glass.centre().x - 3, glass.top, glass.centre().x + 3, glass.bottom}), frame);
    canvas_.fill(Shape::rect({glass.left, glass.centre().y - 3, glass.right, glass.centre().y + 3}), frame);
    canvas_.fill(Shape::rect({box.left - 8, box.bottom - 2, box.right + 8, box.bottom + 8}, 2), topLit(box, frame.shaded(0.1f)));
    if (curtains != nullptr) {
        for (const int side : {-1, 1}) {
            const float edge = side < 0 ? box.left - 22 : box.right + 22;
            const float inner = side < 0 ? box.left + box.width() * 0.18f : box.right - box.width() * 0.18f;
            // The inner edge leans 12 pixels towards the middle on its way down, since side * -12
            // is positive on the left and negative on the right. For a box from 100 to 200 the
            // left curtain goes from x 118 to 130, the right one from 182 to 170.
            const Shape drape = Shape::polygon({{edge, box.top - 18}, {inner, box.top - 18}, {inner + side * -12, box.bottom + 10}, {edge, box.bottom + 30}});
            canvas_.fill(drape, Patterns::stripes(curtains->shaded(0.05f), curtains->shaded(-0.15f), 9));
        }
        // The rail reaches 2 pixels below the curtains' top edge and is painted last, so it hides
        // where the cloth begins.
        canvas_.fill(Shape::rect({box.left - 30, box.top - 24, box.right + 30, box.top - 16}, 4), brass);
    }
}

void FurniturePainter::roundWindow(Vec2 centre, float radius, const Rgba& frame) {
    canvas_.fill(Shape::circle(centre, radius), topLit(Box::around(centre, radius, radius), frame, 0.15f));
    const Shape glass = Shape::circle(centre, radius - 8);
    canvas_.fill(glass, Paint::linear({0, centre.y - radius}, {0, centre.y + radius}, Rgba::hex(0x101a3a), Rgba::hex(0x3a4a7a)));
    canvas_.fill(Shape::circle(centre + Vec2{radius * 0.3f, -radius * 0.3f}, 6), Rgba::hex(0xfff4c4));
    // The bars are as long as the whole circle and rely on the clip to stop at the glass.
    canvas_.fill(Shape::rect({centre.x - 3, centre.y - radius, centre.x + 3, centre.y + radius}).intersect(glass), frame);
    canvas_.fill(Shape::rect({centre.x - radius, centre.y - 3, centre.x + radius, centre.y + 3}).intersect(glass), frame);
}

void FurniturePainter::blinds(const Box& box, const Rgba& slats) {
    window(box, Rgba::hex(0xd8d8d0), false);
    // The same inset of 8 that window uses for its glass; if one changes, the slats no longer fit
    // the opening.
    const Box glass = box.grown(-8);
    // Slats 7 high at a step of 9 let 2 pixels of daylight through. Over glass 100 high there are
    // 7 of them, starting at 0 to 54, and the lowest 39 pixels stay open.
    for (float y = glass.top; y < glass.top + glass.height() * 0.6f; y += 9)
        canvas_.fill(Shape::rect({glass.left - 2, y, glass.right + 2, y + 7}, 1), topLit({0, y, 0, y + 7}, slats, 0.2f));
    canvas_.fill(Shape::segment({glass.right - 10, glass.top}, {glass.right - 10, glass.top + glass.height() * 0.75f}, 1), Rgba::hex(0x666666));
}

void FurniturePainter::door(const Box& box, const Rgba& wood) {
    // The surround is painted 6 pixels outside the box on all sides, so the door takes more space
    // than the box it is given.
    woodBox(box.grown(6), wood.shaded(-0.2f));
    woodBox(box, wood);
    for (int i = 0; i < 2; ++i) {
        // Three margins of 16 are taken off first: a door 248 high has panels of 100, at 16 to 116
        // and 132 to 232.
        const float h = (box.height() - 48) / 2;
        const Box panel{box.left + 16, box.top + 16 + i * (h + 16), box.right - 16, box.top + 16 + i * (h + 16) + h};
        canvas_.fill(Shape::rect(panel, 3), topLit(panel, wood.shaded(-0.08f), 0.1f));
        canvas_.fill(Shape::rect(panel, 3).outline(1.2f), wood.shaded(-0.45f));
    }
    canvas_.fill(Shape::circle({box.right - 16, box.centre().y + 10}, 6), Paint::radial({box.right - 18, box.centre().y + 8}, 7, brass.shaded(0.5f), brass.shaded(-0.3f)));
}

void FurniturePainter::painting(const Box& box, std::uint32_t seed) {
    canvas_.fill(Shape::rect(box, 2).moved({3, 4}), Rgba{0, 0, 0, 0.3f});
    canvas_.fill(Shape::rect(box, 2), Paint::linear({box.left, box.top}, {box.right, box.bottom}, brass.shaded(0.35f), brass.shaded(-0.4f)));
    // The frame is 8% of the width but at least 7 pixels, the minimum applying to pictures
    // narrower than 87.5.
    const Box art = box.grown(-std::max(7.0f, box.width() * 0.08f));
    Random random(seed);
    const float hue = random.between(0, 360);
    canvas_.fill(Shape::rect(art), Paint::linear({0, art.top}, {0, art.bottom}, Rgba::hsv(hue, 0.35f, 0.75f), Rgba::hsv(hue + 30, 0.25f, 0.95f)));
    const Vec2 sun{art.left + art.width() * random.between(0.2f, 0.8f), art.top + art.height() * 0.3f};
    canvas_.fill(Shape::circle(sun, art.width() * 0.08f).intersect(Shape::rect(art)), Rgba::hex(0xfff0b0));
    // The second ridge is 15% lower and darker than the first and painted over it, so it reads as
    // nearer. Each starts and ends at a bottom corner of the art, which closes the polygon below
    // seven random heights.
    for (int layer = 0; layer < 2; ++layer) {
        std::vector<Vec2> hills{{art.left, art.bottom}};
        for (int i = 0; i <= 6; ++i)
            hills.push_back({art.left + art.width() * i / 6.0f, art.top + art.height() * (0.5f + layer * 0.15f + random.between(-0.1f, 0.1f))});
        hills.push_back({art.right, art.bottom});
        canvas_.fill(Shape::polygon(hills).intersect(Shape::rect(art)), Rgba::hsv(hue + 90 + layer * 20, 0.4f, 0.5f - layer * 0.15f));
    }
    canvas_.fill(Shape::rect(art).outline(1.0f), brass.shaded(-0.5f));
}

void FurniturePainter::portrait(const Box& box, const Rgba& backdrop) {
    canvas_.fill(Shape::ellipse(box.centre(), box.width() / 2, box.height() / 2), Paint::linear({box.left, box.top}, {box.right, box.bottom}, brass.shaded(0.35f), brass.shaded(-0.4f)));
    const Shape oval = Shape::ellipse(box.centre(), box.width() / 2 - 8, box.height() / 2 - 8);
    canvas_.fill(oval, Paint::radial(box.centre(), box.height() / 2, backdrop.shaded(0.2f), backdrop.shaded(-0.3f)));
    const Vec2 head{box.centre().x, box.centre().y - box.height() * 0.1f};
    // Head and shoulders are one united shape, so no seam shows where they meet. The shoulder
    // ellipse is centred on the box's bottom edge, and the clip to the oval removes what would
    // fall on the frame.
    canvas_.fill(Shape::circle(head, box.width() * 0.16f).unite(Shape::ellipse({head.x, box.bottom}, box.width() * 0.32f, box.height() * 0.32f)).intersect(oval), Rgba::hex(0x2b2320));
}

void FurniturePainter::clock(Vec2 centre, float radius, const Rgba& rim) {
    canvas_.fill(Shape::circle(centre + Vec2{2, 3}, radius), Rgba{0, 0, 0, 0.3f});
    canvas_.fill(Shape::circle(centre, radius), topLit(Box::around(centre, radius, radius), rim, 0.25f));
    canvas_.fill(Shape::circle(centre, radius * 0.82f), Rgba::hex(0xf7f0de));
    for (int i = 0; i < 12; ++i) {
        // Marks are 30 degrees apart, beginning straight up; those with i divisible by 3 are the
        // larger ones, four in all.
        const Vec2 d = Vec2{0, -radius * 0.68f}.rotated(i * pi / 6);
        canvas_.fill(Shape::circle(centre + d, i % 3 == 0 ? 2.2f : 1.2f), Rgba::hex(0x333333));
    }
    // The hands have fixed angles, so each clock drawn shows the same time. The longer one is the
    // thinner.
    canvas_.fill(Shape::segment(centre, centre + Vec2{0, -radius * 0.6f}.rotated(0.6f), 1.6f).unite(Shape::segment(centre, centre + Vec2{0, -radius * 0.42f}.rotated(-1.9f), 2.2f)), Rgba::hex(0x222222));
}

// Stands on y = floor and measures height upwards from it. The pole begins 30 below the top,
// behind a shade 44 high. The light pool is painted over the pole but before the shade, so the
// shade keeps its own colours.
void FurniturePainter::floorLamp(float x, float floor, float height, const Rgba& shade) {
    canvas_.fill(Shape::ellipse({x, floor}, 22, 6), Rgba{0, 0, 0, 0.35f});
    canvas_.fill(Shape::rect({x - 3, floor - height + 30, x + 3, floor - 4}), brass.shaded(-0.2f));
    canvas_.fill(Shape::ellipse({x, floor - 4}, 18, 5), brass.shaded(-0.3f));
    const float top = floor - height;
    lightPool({x, top + 40}, 130, shade.shaded(0.6f));
    const Shape lampshade = Shape::polygon({{x - 20, top}, {x + 20, top}, {x + 36, top + 44}, {x - 36, top + 44}});
    canvas_.fill(lampshade, Paint::linear({0, top}, {0, top + 44}, shade.shaded(0.35f), shade.shaded(-0.1f)));
}

void FurniturePainter::hangingLamp(float x, float length, const Rgba& shade) {
    // The cord starts at y 0, so the lamp hangs from the canvas's top edge.
    canvas_.fill(Shape::segment({x, 0}, {x, length}, 1.5f), Rgba::hex(0x222222));
    lightPool({x, length + 30}, 160, shade.shaded(0.6f));
    // The rectangle ends at the ellipse's centre line and so keeps just the upper half, a dome
    // with a flat underside where the bulb is then painted.
    const Shape dome = Shape::ellipse({x, length + 22}, 44, 26).intersect(Shape::rect({x - 50, length - 10, x + 50, length + 22}));
    canvas_.fill(dome, Paint::linear({0, length}, {0, length + 22}, shade.shaded(0.2f), shade.shaded(-0.25f)));
    canvas_.fill(Shape::ellipse({x, length + 22}, 14, 7), Rgba::hex(0xfff6d0));
}

void FurniturePainter::plant(float x, float floor, float size, const Rgba& pot) {
    canvas_.fill(Shape::ellipse({x, floor}, size * 0.45f, 5), Rgba{0, 0, 0, 0.35f});
    Random random(static_cast<std::uint64_t>(x * 13 + floor));
    const Vec2 base{x, floor - size * 0.45f};
    for (int i = 0; i < 9; ++i) {
        // Minus pi / 2 points up, since y grows downwards, and the leaves spread up to 1.2 radians
        // to either side. With size 100 the longest leaf is 95: upright it reaches 140 above the
        // floor, fully tilted about 89 to the side.
        const float angle = -pi / 2 + random.between(-1.2f, 1.2f);
        const float len = size * random.between(0.55f, 0.95f);
        const Vec2 tip = base + Vec2{std::cos(angle), std::sin(angle)} * len;
        const Vec2 mid = (base + tip) * 0.5f;
        // Perpendicular to the leaf and 0.18 of its length, added and subtracted at the middle, so
        // each leaf is a diamond 36% as wide as it is long.
        const Vec2 across = Vec2{-(tip - base).y, (tip - base).x} * (0.18f);
        canvas_.fill(Shape::polygon({base, mid + across, tip, mid - across}), Rgba::hsv(110 + random.between(-15, 15), 0.55f, random.between(0.3f, 0.55f)));
    }
    // The pot follows the leaves because they all spring from a point slightly below its rim,
    // which it has to hide.
    const Shape body = Shape::polygon({{x - size * 0.3f, floor - size * 0.48f}, {x + size * 0.3f, floor - size * 0.48f}, {x + size * 0.22f, floor}, {x - size * 0.22f, floor}});
    canvas_.fill(body, topLit(body.bounds(), pot, 0.2f));
    canvas_.fill(Shape::rect({x - size * 0.33f, floor - size * 0.52f, x + size * 0.33f, floor - size * 0.42f}, 2), pot.shaded(0.15f));
}

void FurniturePainter::rug(Vec2 centre, float radiusX, float radiusY, const Rgba& colour) {
    canvas_.fill(Shape::ellipse(centre, radiusX, radiusY), colour.shaded(-0.25f));
    // What stays uncovered of the ellipse below is the border: 8 pixels at the sides for radiusX
    // 100, and 7 at top and bottom for radiusY 50.
    canvas_.fill(Shape::ellipse(centre, radiusX * 0.92f, radiusY * 0.86f), Paint(colour).textured(0.06f, 5, 4));
    canvas_.fill(Shape::ellipse(centre, radiusX * 0.7f, radiusY * 0.6f).outline(2.5f), colour.shaded(0.3f));
    canvas_.fill(Shape::ellipse(centre, radiusX * 0.4f, radiusY * 0.34f), colour.shaded(-0.15f));
}

void FurniturePainter::fireplace(const Box& box, const Rgba& stone) {
    softShadow(box, 0.4f);
    canvas_.fill(Shape::rect(box, 2), Patterns::bricks(stone, stone.shaded(-0.4f), 34, 16, 77));
    woodBox({box.left - 14, box.top - 4, box.right + 14, box.top + 12}, Rgba::hex(0x5a3a22));
    const Box mouth{box.left + box.width() * 0.2f, box.top + box.height() * 0.3f, box.right - box.width() * 0.2f, box.bottom};
    // The arch rises a fixed 26 above the mouth, which starts 30% down the box. The mantel ends 12
    // below the box's top, so the two stay apart from a height of about 127 upwards.
    const Shape opening = Shape::rect(mouth, 0).unite(Shape::ellipse({mouth.centre().x, mouth.top}, mouth.width() / 2, 26)).intersect(Shape::rect({mouth.left, mouth.top - 26, mouth.right, mouth.bottom}));
    canvas_.fill(opening, Rgba::hex(0x120a06));
    const Vec2 fire{mouth.centre().x, mouth.bottom - 10};
    lightPool(fire, mouth.width() * 0.8f, Rgba::hex(0xff8a2a));
    for (int i = -2; i <= 2; ++i) {
        const Vec2 base = fire + Vec2{i * mouth.width() * 0.12f, 0};
        // The middle flame is the tallest: in a mouth 100 high the five are 30, 40, 50, 40 and 30,
        // before the rounding adds 3. The log painted afterwards hides their feet.
        const float h = mouth.height() * (0.5f - std::abs(i) * 0.1f);
        canvas_.fill(Shape::polygon({base + Vec2{-14, 0}, base + Vec2{0, -h}, base + Vec2{14, 0}}).grown(3), Paint::linear({0, base.y - h}, {0, base.y}, Rgba::hex(0xffe27a), Rgba::hex(0xff5a14)));
    }
    canvas_.fill(Shape::rect({fire.x - 40, fire.y - 2, fire.x + 40, fire.y + 8}, 4), Rgba::hex(0x3a2214));
}

void FurniturePainter::crate(const Box& box, const Rgba& wood) {
    softShadow(box, 0.4f);
    woodBox(box, wood);
    const Box inner = box.grown(-box.width() * 0.1f);
    canvas_.fill(Shape::rect(inner).outline(1.0f), wood.shaded(-0.45f));
    canvas_.fill(Shape::segment({inner.left + 4, inner.bottom - 4}, {inner.right - 4, inner.top + 4}, box.width() * 0.06f), topLit(box, wood.shaded(0.05f)));
    // Lines fall at one and two thirds of the height. Stopping 2 pixels short keeps a third line
    // off the lower edge, whatever rounding the repeated additions bring.
    for (float y = inner.top + inner.height() / 3; y < inner.bottom - 2; y += inner.height() / 3)
        canvas_.fill(Shape::rect({inner.left, y - 0.6f, inner.right, y + 0.6f}), wood.shaded(-0.4f));
}

void FurniturePainter::barrel(const Box& box, const Rgba& wood) {
    softShadow(box, 0.4f);
    // The ellipse is taller than the box, 0.62 of the height each way instead of 0.5, so the cut
    // leaves flat ends with bulging sides; the ends are about 59% as wide as the middle. Staves
    // and hoops are clipped to the same shape.
    const Shape body = Shape::ellipse(box.centre(), box.width() / 2, box.height() * 0.62f).intersect(Shape::rect(box));
    canvas_.fill(body, Paint::linear({box.left, 0}, {box.right, 0}, wood.shaded(-0.35f), wood.shaded(0.15f)).grained(0.1f, 20, 5));
    for (float x = box.left + box.width() / 6; x < box.right - 2; x += box.width() / 6)
        canvas_.fill(Shape::rect({x - 0.6f, box.top, x + 0.6f, box.bottom}).intersect(body), wood.shaded(-0.45f));
    for (const float f : {0.15f, 0.85f})
        canvas_.fill(Shape::rect({box.left, box.top + box.height() * f - 4, box.right, box.top + box.height() * f + 4}).intersect(body), Rgba::hex(0x4a4a50));
}

void FurniturePainter::counter(const Box& box, const Rgba& cupboard, const Rgba& top) {
    softShadow(box, 0.4f);
    canvas_.fill(Shape::rect(box), topLit(box, cupboard, 0.1f));
    // One door per full 90 pixels, and at least two: 400 wide gives 4 doors of 100, while 150
    // gives 2 of 75.
    const int doors = std::max(2, static_cast<int>(box.width() / 90));
    const float w = box.width() / doors;
    for (int i = 0; i < doors; ++i) {
        const Box d{box.left + i * w + 5, box.top + 22, box.left + (i + 1) * w - 5, box.bottom - 8};
        canvas_.fill(Shape::rect(d, 3).outline(1.0f), cupboard.shaded(-0.4f));
        // Even doors have the handle on the right and odd ones on the left, so neighbours open as
        // pairs.
        canvas_.fill(Shape::rect(Box::around({i % 2 == 0 ? d.right - 10 : d.left + 10, d.top + 22}, 2, 10), 2), Rgba::hex(0xb8b8b8));
    }
    canvas_.fill(Shape::rect({box.left - 6, box.top, box.right + 6, box.top + 14}, 2), topLit({0, box.top, 0, box.top + 14}, top, 0.2f));
}

// The box is the room for the bottles and jars; the board and its brackets are painted below it,
// down to 26 pixels under the box's bottom. Items are between 45% and 100% of the box height
// before the bottle or jar shape is applied.
void FurniturePainter::wallShelf(const Box& box, const Rgba& wood, std::uint32_t seed) {
    Random random(seed);
    float x = box.left + 8;
    while (x < box.right - 24) {
        const float w = random.between(14, 24), h = random.between(0.45f, 1.0f) * box.height();
        const Rgba glass = Rgba::hsv(random.between(0, 360), 0.45f, 0.6f, 0.9f);
        if (random.chance(0.5f)) {
            // The body fills the lower 70% of the height and the neck starts at 60%, so the two
            // overlap and join without a gap.
            canvas_.fill(Shape::rect({x, box.bottom - h * 0.7f, x + w, box.bottom}, 4).unite(Shape::rect({x + w * 0.35f, box.bottom - h, x + w * 0.65f, box.bottom - h * 0.6f}, 2)), topLit(box, glass, 0.2f));
        } else {
            canvas_.fill(Shape::rect({x, box.bottom - h * 0.6f, x + w + 6, box.bottom}, 5), topLit(box, glass.shaded(0.2f), 0.15f));
            canvas_.fill(Shape::rect({x - 1, box.bottom - h * 0.6f - 5, x + w + 7, box.bottom - h * 0.6f + 1}, 2), Rgba::hex(0x7a5a3a));
        }
        // The smallest step is w + 8. A jar's lid ends at x + w + 7 and the next lid begins 1
        // before its own x, so neighbouring lids can touch but not overlap.
        x += w + random.between(8, 18);
    }
    woodBox({box.left, box.bottom, box.right, box.bottom + 10}, wood, 1);
    for (const float bx : {box.left + 20, box.right - 26})
        canvas_.fill(Shape::polygon({{bx, box.bottom + 10}, {bx + 6, box.bottom + 10}, {bx + 6, box.bottom + 26}}), wood.shaded(-0.3f));
}

void FurniturePainter::pipe(Vec2 from, Vec2 to, float radius, const Rgba& metal) {
    canvas_.fill(Shape::segment(from, to, radius), metal.shaded(-0.3f));
    // The highlight is narrower than the pipe and moved up and left by a fifth of the radius,
    // which still keeps it inside the darker pass.
    canvas_.fill(Shape::segment(from, to, radius * 0.55f).moved({-radius * 0.2f, -radius * 0.2f}), metal.shaded(0.15f));
    for (const Vec2 joint : {from, to}) canvas_.fill(Shape::circle(joint, radius * 1.4f), metal.shaded(-0.1f));
}

void FurniturePainter::trunk(const Box& box, const Rgba& leather) {
    softShadow(box, 0.4f);
    const Box lid{box.left, box.top, box.right, box.top + box.height() * 0.4f};
    canvas_.fill(Shape::rect(box, 6), topLit(box, leather, 0.15f).textured(0.06f, 7, 3));
    canvas_.fill(Shape::rect(lid, 8), topLit(lid, leather.shaded(0.08f), 0.2f));
    // The straps run the full height and follow the lid, so they cross both parts; the lock then
    // goes over the seam at the lid's lower edge.
    for (const float f : {0.2f, 0.8f})
        canvas_.fill(Shape::rect({box.left + box.width() * f - 6, box.top, box.left + box.width() * f + 6, box.bottom}), brass.shaded(-0.2f));
    canvas_.fill(Shape::rect(Box::around({box.centre().x, lid.bottom}, 10, 12), 2), brass);
}

void FurniturePainter::stool(float x, float floor, float height, const Rgba& seat) {
    canvas_.fill(Shape::ellipse({x, floor}, 26, 5), Rgba{0, 0, 0, 0.35f});
    canvas_.fill(Shape::segment({x - 16, floor}, {x - 8, floor - height + 6}, 2.5f).unite(Shape::segment({x + 16, floor}, {x + 8, floor - height + 6}, 2.5f)), Rgba::hex(0x5a5a60));
    // The legs close in from 16 to 8 pixels off the middle as they rise. For a height of 90 they
    // are 13 off at 35% of it, which is where the rung's ends meet them.
    canvas_.fill(Shape::segment({x - 13, floor - height * 0.35f}, {x + 13, floor - height * 0.35f}, 1.8f), Rgba::hex(0x5a5a60));
    canvas_.fill(Shape::ellipse({x, floor - height}, 26, 9), topLit({0, floor - height - 9, 0, floor - height + 9}, seat, 0.25f));
}

void FurniturePainter::pillar(const Box& box, const Rgba& stone) {
    canvas_.fill(Shape::rect(box), Paint::linear({box.left, 0}, {box.right, 0}, stone.shaded(-0.25f), stone.shaded(0.2f)).textured(0.04f, 12, 8));
    // Grooves fall at the four inner fifths; the 2 pixel margin keeps a fifth off the right edge.
    // They stop 24 from the ends, just clear of the 22 high blocks at top and bottom.
    for (float x = box.left + box.width() / 5; x < box.right - 2; x += box.width() / 5)
        canvas_.fill(Shape::rect({x - 1, box.top + 24, x + 1, box.bottom - 24}), stone.shaded(-0.3f));
    for (const float y : {box.top, box.bottom - 22})
        canvas_.fill(Shape::rect({box.left - 10, y, box.right + 10, y + 22}, 2), topLit({0, y, 0, y + 22}, stone.shaded(0.1f), 0.2f));
}

void FurniturePainter::filingCabinet(const Box& box, const Rgba& metal) {
    softShadow(box, 0.4f);
    canvas_.fill(Shape::rect(box, 3), topLit(box, metal, 0.12f));
    const float h = box.height() / 4;
    for (int i = 0; i < 4; ++i) {
        // Drawers are a quarter of the height less 8: at 200 they span 5 to 47, 55 to 97 and so
        // on. The label ends 29 below a drawer's top, so a cabinet under about 148 has labels
        // running past their drawers.
        const Box drawer{box.left + 6, box.top + i * h + 5, box.right - 6, box.top + (i + 1) * h - 3};
        canvas_.fill(Shape::rect(drawer, 2), topLit(drawer, metal.shaded(0.06f), 0.08f));
        canvas_.fill(Shape::rect(drawer, 2).outline(0.7f), metal.shaded(-0.45f));
        canvas_.fill(Shape::rect(Box::around({drawer.centre().x, drawer.top + 12}, 12, 3), 2), Rgba::hex(0x404448));
        canvas_.fill(Shape::rect(Box::around({drawer.centre().x, drawer.top + 24}, 9, 5), 1), Rgba::hex(0xf2f0e6));
    }
}

// Covers the full canvas width from 18 above the floor line to 10 below it, the last 8 being a
// shadow that fades out. Furniture standing there has to be painted afterwards or it is covered.
void FurniturePainter::skirting(float floor, const Rgba& wood) {
    canvas_.fill(Shape::rect({0, floor - 18, static_cast<float>(canvas_.width()), floor + 2}), topLit({0, floor - 18, 0, floor + 2}, wood, 0.2f));
    canvas_.fill(Shape::rect({0, floor + 2, static_cast<float>(canvas_.width()), floor + 10}), Paint::linear({0, floor + 2}, {0, floor + 10}, Rgba{0, 0, 0, 0.35f}, Rgba{0, 0, 0, 0}));
}

// Darkens what is already on the canvas, so it belongs after the room's contents. Distances are
// scaled so that the left, right and top edges lie at 1; within 0.55 nothing changes. Halfway
// along such an edge t is 0.45 and the black has about 0.2 of strength, while in the bottom
// corners t is clamped to 1 and it has all of it.
void FurniturePainter::vignette(float strength) {
    const Vec2 c{canvas_.width() / 2.0f, canvas_.height() * 0.45f};
    canvas_.fill(Shape::rect(canvas_.frame()), Paint(Paint::Source([=](Vec2 p) {
                     const Vec2 d{(p.x - c.x) / c.x, (p.y - c.y) / c.y};
                     const float t = std::clamp(d.length() - 0.55f, 0.0f, 1.0f);
                     return Rgba{0, 0, 0, t * t * strength};
                 })));
}

// Adds a faint tint, 0.22 at the centre and nothing at the rim, so the circle has no visible edge.
// Overlapping pools build up, and whatever is painted later is not lit.
void FurniturePainter::lightPool(Vec2 centre, float radius, const Rgba& light) {
    canvas_.fill(Shape::circle(centre, radius), Paint::radial(centre, radius, light.withAlpha(0.22f), light.withAlpha(0.0f)));
}

}  // namespace assetpack
