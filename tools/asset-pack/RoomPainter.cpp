/*
 * Paints a complete furnished room for a level number. The level picks a function from a table;
 * that function has shell lay wall, floor and skirting, then places furniture through the
 * FurniturePainter that shell returns, and ends with a vignette over the whole picture. Painting
 * runs from back to front, so the order of calls decides what covers what. Coordinates are
 * absolute pixels for a 1024x768 canvas, and `floor` is the y where wall meets ground.
 */
#include "RoomPainter.h"

#include "FurniturePainter.h"
#include "Patterns.h"

namespace assetpack {

namespace {

const Rgba darkWood = Rgba::hex(0x5a3820);
const Rgba midWood = Rgba::hex(0x7a4e2c);
const Rgba lightWood = Rgba::hex(0x9c6a3e);

// Lays the wall above `floor` and the floor below it, with a skirting board.
FurniturePainter shell(Canvas& canvas, const Paint& wall, const Paint& ground, float floor, const Rgba& skirting) {
    canvas.fill(Shape::rect({0, 0, static_cast<float>(canvas.width()), floor}), wall);
    // Darkens the wall from the ceiling down: black at 30 percent opacity at the top fades to
    // nothing at the floor line. It goes over the wall paint, so any pattern shows through, and it
    // comes before the furniture, which stays unshaded by it.
    canvas.fill(Shape::rect({0, 0, static_cast<float>(canvas.width()), floor}),
                Paint::linear({0, 0}, {0, floor}, Rgba{0, 0, 0, 0.3f}, Rgba{0, 0, 0, 0.0f}));
    canvas.fill(Shape::rect({0, floor, static_cast<float>(canvas.width()), static_cast<float>(canvas.height())}), ground);
    // The returned painter goes on drawing on the caller's canvas, so the canvas has to stay alive
    // as long as the painter is used.
    FurniturePainter room(canvas);
    room.skirting(floor, skirting);
    return room;
}

void study(Canvas& canvas) {
    const float floor = 480;
    FurniturePainter room = shell(canvas, Patterns::stripes(Rgba::hex(0x4a6446), Rgba::hex(0x55704f), 26).textured(0.04f, 40, 1),
                                  Patterns::planks(midWood, floor, 70, 11), floor, darkWood);
    const Rgba curtain = Rgba::hex(0x7a2a2a);
    // The curtain colour is passed by address, which is why each room with curtains keeps it in a
    // named local; the cellar leaves the argument out.
    room.window({390, 100, 530, 280}, Rgba::hex(0x3a2616), true, &curtain);
    room.bookshelf({40, 110, 250, floor}, darkWood, 4, 101);
    room.painting({620, 110, 780, 220}, 7);
    room.clock({880, 150}, 34, midWood);
    room.rug({520, 600}, 280, 70, Rgba::hex(0x6a2f3a));
    // Standing furniture ends a little below the floor line, here at 490 against 480, so that it
    // rests on the ground instead of on the edge of the wall.
    room.desk({600, 360, 900, floor + 10}, midWood);
    room.floorLamp(960, floor + 20, 260, Rgba::hex(0xe8c88a));
    // The vignette has to come last, because whatever is painted after it would escape the
    // darkening towards the room's mood.
    room.vignette(0.6f);
}

void livingRoom(Canvas& canvas) {
    const float floor = 470;
    FurniturePainter room = shell(canvas, Patterns::diamonds(Rgba::hex(0xa8926a), Rgba::hex(0x8c7654), 46),
                                  Patterns::planks(lightWood, floor, 80, 12), floor, darkWood);
    const Rgba curtain = Rgba::hex(0x2e4a6e);
    room.window({60, 110, 220, 300}, Rgba::hex(0xe6dcc6), true, &curtain);
    // Painting, clock and fireplace share the centre line x = 510. The clock's centre at 272 lies
    // in the gap between the picture's lower edge at 240 and the fireplace's top at 290, so moving
    // one of them means checking the other two.
    room.painting({430, 110, 590, 240}, 21);
    room.fireplace({390, 290, 630, floor}, Rgba::hex(0x8a7a6a));
    room.clock({510, 272}, 14, Rgba::hex(0xc9a24a));
    room.rug({520, 590}, 300, 75, Rgba::hex(0x4a5a3a));
    room.sofa({660, 330, 970, floor + 20}, Rgba::hex(0x7a3a3a));
    room.plant(290, floor + 10, 90, Rgba::hex(0xa0522d));
    room.hangingLamp(820, 70, Rgba::hex(0xd8b070));
    room.vignette(0.55f);
}

void kitchen(Canvas& canvas) {
    const float floor = 480;
    FurniturePainter room = shell(canvas, Patterns::tiles(Rgba::hex(0x9fb7b9), Rgba::hex(0x7d9294), 40),
                                  Patterns::checker(Rgba::hex(0xb8b2a0), Rgba::hex(0x3e3e48), floor, 70), floor, Rgba::hex(0x6e6e6e));
    room.wallShelf({80, 170, 400, 250}, midWood, 31);
    room.clock({500, 130}, 30, Rgba::hex(0xb03a2e));
    const Rgba curtain = Rgba::hex(0xb89a3a);
    room.window({640, 110, 820, 290}, Rgba::hex(0xe6e6de), false, &curtain);
    room.counter({30, 340, 600, floor + 6}, Rgba::hex(0x6b7f6a), Rgba::hex(0xcfc8b8));
    room.cabinet({860, 160, 1000, floor + 6}, Rgba::hex(0xa9aaa8), 2);
    const Rgba cloth = Rgba::hex(0xb84a4a);
    // The table reaches down to 560, well below the counter's 486, and is painted after it, so it
    // reads as standing nearer to the viewer.
    room.table({600, 420, 820, 560}, midWood, &cloth);
    room.hangingLamp(340, 40, Rgba::hex(0x4a6a8a));
    room.vignette(0.5f);
}

void library(Canvas& canvas) {
    const float floor = 470;
    FurniturePainter room = shell(canvas, Patterns::stripes(Rgba::hex(0x4a2e1a), Rgba::hex(0x54351e), 80).grained(0.1f, 60, 4),
                                  Paint(Rgba::hex(0x6a2424)).textured(0.07f, 8, 3), floor, darkWood);
    // The two shelves share size, colour and row count and flank the window; their last arguments
    // differ.
    room.bookshelf({30, 70, 330, floor + 6}, Rgba::hex(0x3e2614), 5, 201);
    room.bookshelf({700, 70, 1000, floor + 6}, Rgba::hex(0x3e2614), 5, 202);
    const Rgba curtain = Rgba::hex(0x2a5a3a);
    room.window({430, 100, 600, 300}, Rgba::hex(0x2e1c10), true, &curtain);
    room.rug({512, 600}, 330, 80, Rgba::hex(0x8a6a2a));
    room.armchair({380, 360, 560, floor + 40}, Rgba::hex(0x3a5a4a));
    room.floorLamp(640, floor + 30, 250, Rgba::hex(0xe0c080));
    room.vignette(0.65f);
}

void bedroom(Canvas& canvas) {
    const float floor = 480;
    FurniturePainter room = shell(canvas, Patterns::dots(Rgba::hex(0x8e7fa2), Rgba::hex(0xa395b6), 40, 5),
                                  Patterns::planks(Rgba::hex(0x8a5a3a), floor, 64, 15), floor, Rgba::hex(0xe0d8cc));
    const Rgba curtain = Rgba::hex(0xb06a8a);
    room.window({90, 110, 250, 290}, Rgba::hex(0xeeeeee), true, &curtain);
    // Centred at x = 530 like the bed below it, which spans 300 to 760. The portrait is likewise
    // centred over the cabinet, at 890.
    room.painting({450, 130, 610, 240}, 45);
    room.portrait({840, 110, 940, 250}, Rgba::hex(0x3a4a6a));
    room.bed({300, 320, 760, floor + 30}, Rgba::hex(0x5a3a28), Rgba::hex(0x3a5a8a));
    room.cabinet({800, 330, 980, floor + 10}, midWood, 3);
    room.plant(60, floor + 14, 80, Rgba::hex(0x6a8aa0));
    room.rug({520, 620}, 260, 60, Rgba::hex(0x7a5a8a));
    room.vignette(0.55f);
}

void attic(Canvas& canvas) {
    const float floor = 500;
    FurniturePainter room = shell(canvas, Patterns::stripes(Rgba::hex(0x6a4a30), Rgba::hex(0x5e4129), 34).grained(0.12f, 50, 6),
                                  Patterns::planks(Rgba::hex(0x5e4129), floor, 60, 16), floor, darkWood);
    // The sloping roof closes in from both sides.
    for (const int side : {0, 1}) {
        // Side 0 gives the triangle (0,0), (330,0), (0,300) and side 1 its mirror image from 1024
        // and 694, since 1024 - 330 = 694. The segment then runs a beam 18 pixels thick along the
        // slanted edge. These literals repeat the canvas width and must follow it if it changes.
        const float x0 = side == 0 ? 0.0f : 1024.0f, x1 = side == 0 ? 330.0f : 694.0f;
        canvas.fill(Shape::polygon({{x0, 0}, {x1, 0}, {x0, 300}}), Paint(Rgba::hex(0x3a2616)).grained(0.15f, 40, 7));
        canvas.fill(Shape::segment({x1, 0}, {x0, 300}, 9), Rgba::hex(0x2a1a0e));
    }
    // The ridge beam crosses the full width after both slopes, so it covers their upper parts and
    // the ends of the slanted beams near the ceiling.
    canvas.fill(Shape::rect({0, 20, 1024, 38}), Rgba::hex(0x2e1e12));
    room.roundWindow({512, 170}, 70, Rgba::hex(0x3a2616));
    room.hangingLamp(300, 60, Rgba::hex(0x8a8a70));
    room.crate({70, 360, 230, floor + 10}, Rgba::hex(0x9a7a4a));
    // This crate overlaps the first between x = 200 and 230. Its lower bottom edge and later
    // painting put it in front; swapping the two calls would break that depth.
    room.crate({200, 420, 300, floor + 24}, Rgba::hex(0x8a6a3a));
    room.trunk({590, 400, 800, floor + 16}, Rgba::hex(0x5a2e1e));
    room.barrel({850, 350, 960, floor + 10}, Rgba::hex(0x7a5230));
    room.vignette(0.7f);
}

void office(Canvas& canvas) {
    const float floor = 480;
    FurniturePainter room = shell(canvas, Paint(Rgba::hex(0x5f6e80)).textured(0.05f, 30, 8),
                                  Patterns::planks(Rgba::hex(0x6a6a70), floor, 90, 17), floor, Rgba::hex(0x3a3f48));
    room.painting({120, 80, 280, 200}, 63);
    room.filingCabinet({60, 250, 180, floor + 6}, Rgba::hex(0x8a929a));
    room.filingCabinet({190, 250, 310, floor + 6}, Rgba::hex(0x7a828a));
    room.blinds({380, 100, 640, 300}, Rgba::hex(0xd8d2c0));
    room.clock({790, 140}, 32, Rgba::hex(0x333a44));
    room.desk({560, 360, 900, floor + 14}, Rgba::hex(0x4a3a2e));
    room.plant(960, floor + 16, 100, Rgba::hex(0x8a8a8a));
    room.hangingLamp(480, 30, Rgba::hex(0x4a5a4a));
    room.vignette(0.55f);
}

void bar(Canvas& canvas) {
    const float floor = 490;
    FurniturePainter room = shell(canvas, Patterns::diamonds(Rgba::hex(0x5a1f24), Rgba::hex(0x4a161b), 60),
                                  Patterns::checker(Rgba::hex(0x5a2222), Rgba::hex(0x1e1a1a), floor, 80), floor, darkWood);
    room.portrait({60, 120, 200, 300}, Rgba::hex(0x6a4a2a));
    room.wallShelf({340, 130, 990, 210}, darkWood, 81);
    room.wallShelf({340, 240, 990, 320}, darkWood, 82);
    room.counter({300, 360, 1000, floor + 4}, Rgba::hex(0x4a2a18), Rgba::hex(0x7a4a28));
    room.hangingLamp(250, 40, Rgba::hex(0xb8862a));
    room.hangingLamp(700, 30, Rgba::hex(0xb8862a));
    // The stools stand 80 pixels below the floor line and follow the counter in painting order, so
    // they appear on the customers' side of it. They are spaced 160 pixels apart.
    for (const float x : {380.0f, 540.0f, 700.0f, 860.0f}) room.stool(x, floor + 80, 110, Rgba::hex(0x8a2a2a));
    room.vignette(0.7f);
}

void cellar(Canvas& canvas) {
    const float floor = 490;
    FurniturePainter room = shell(canvas, Patterns::bricks(Rgba::hex(0x6e4336), Rgba::hex(0x4a3a32), 52, 24, 91),
                                  Paint(Rgba::hex(0x5a5856)).textured(0.1f, 30, 9), floor, Rgba::hex(0x3a3a3a));
    room.window({180, 40, 360, 130}, Rgba::hex(0x3a3a3a), true);
    room.pipe({0, 22}, {1024, 22}, 9, Rgba::hex(0x7a7a80));
    // Starts at (950, 22), on the axis of the horizontal pipe, so the two join, and runs down to
    // the floor.
    room.pipe({950, 22}, {950, floor}, 8, Rgba::hex(0x7a7a80));
    room.wallShelf({600, 220, 900, 300}, midWood, 93);
    room.crate({60, 330, 230, floor + 10}, Rgba::hex(0x8a6a3a));
    room.crate({130, 410, 250, floor + 30}, Rgba::hex(0x9a7a4a));
    room.barrel({700, 360, 820, floor + 20}, Rgba::hex(0x6a4a2a));
    // Overlaps the barrel before it between x = 800 and 820 and reaches 6 pixels lower, so it has
    // to be painted second.
    room.barrel({800, 380, 910, floor + 26}, Rgba::hex(0x7a5230));
    room.cabinet({320, 320, 460, floor + 8}, Rgba::hex(0x5a4a3a), 3);
    room.hangingLamp(540, 100, Rgba::hex(0x9a9a8a));
    room.vignette(0.75f);
}

void gallery(Canvas& canvas) {
    const float floor = 490;
    FurniturePainter room = shell(canvas, Paint(Rgba::hex(0xb8ab8e)).textured(0.04f, 50, 10),
                                  Patterns::checker(Rgba::hex(0xcfc9ba), Rgba::hex(0x3a3a40), floor, 90), floor, Rgba::hex(0x7a6a50));
    // Covers the lower wall after shell has already painted the skirting. Stopping at 472 leaves
    // the 18 pixels above the floor line as shell made them.
    canvas.fill(Shape::rect({0, 360, 1024, floor - 18}), Paint(Rgba::hex(0x8a7a5e)).textured(0.04f, 20, 11));
    // The rail spans 356 to 362 and so hides the upper edge of the band, which lies at 360.
    canvas.fill(Shape::rect({0, 356, 1024, 362}), Rgba::hex(0x6a5a40));
    room.painting({80, 120, 250, 260}, 101);
    room.painting({330, 100, 520, 280}, 102);
    room.painting({600, 130, 760, 250}, 103);
    room.painting({830, 110, 990, 270}, 104);
    // The pillars fill the gaps between the pictures: 270 to 310 lies between edges at 250 and
    // 330, and 775 to 815 between 760 and 830.
    room.pillar({270, 40, 310, floor}, Rgba::hex(0xd8d0bc));
    room.pillar({775, 40, 815, floor}, Rgba::hex(0xd8d0bc));
    room.sofa({380, 410, 640, floor + 40}, Rgba::hex(0x3a4a6a));
    room.plant(950, floor + 16, 100, Rgba::hex(0xb8b0a0));
    room.vignette(0.5f);
}

}  // namespace

Canvas RoomPainter::paint(int level) {
    Canvas canvas(width, height);
    using Painter = void (*)(Canvas&);
    // The order of this table is the order of the levels, so moving an entry changes which room a
    // level shows. The divisor below must equal the number of entries.
    static constexpr Painter rooms[] = {study, livingRoom, kitchen, library, bedroom, attic, office, bar, cellar, gallery};
    // Levels past the last room start over: 10 gives the gallery and 11 the study again. The level
    // must be at least 1, since 0 would give the index -1.
    rooms[(level - 1) % 10](canvas);
    return canvas;
}

}  // namespace assetpack
