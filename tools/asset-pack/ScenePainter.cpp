/*
 * Composes the full-screen backgrounds and the case-file panel as layers of filled shapes, later
 * fills covering earlier ones. Each public method creates its own canvas, paints from far to near
 * and returns it; the four 1024x768 scenes finish with a vignette, while the panel keeps its
 * surroundings unpainted. The helpers above them draw skylines, pins, notes and photos onto a
 * canvas they are given. Scattered details come from Random objects with fixed seeds, so adding or
 * removing a draw shifts the details that follow from the same object.
 */
#include "ScenePainter.h"

#include <cmath>

#include "FurniturePainter.h"
#include "Noise.h"
#include "Patterns.h"
#include "Random.h"

namespace assetpack {

namespace {

constexpr float sceneWidth = 1024, sceneHeight = 768;

// Fills the width with buildings standing on `baseline`, starting and ending beyond the picture so
// no gap shows at its sides. About three in ten get a chimney, and each window position is lit
// with probability `litShare`; unlit ones are not drawn. The caller's generator is advanced, so
// two skylines drawn in a row differ.
void skyline(Canvas& canvas, Random& random, float baseline, float minHeight, float maxHeight, const Rgba& body, float litShare) {
    float x = -20;
    while (x < sceneWidth + 20) {
        const float w = random.between(60, 140), h = random.between(minHeight, maxHeight);
        const Box block{x, baseline - h, x + w, baseline};
        canvas.fill(Shape::rect(block), body);
        if (random.chance(0.3f)) canvas.fill(Shape::rect({x + w * 0.3f, block.top - 24, x + w * 0.42f, block.top}), body);
        // Windows are 8 by 11 pixels on an 18 by 22 grid. The loop limits keep them inside the
        // block: the last column ends at least 6 pixels before the right edge and the last row at
        // least 3 above the baseline.
        for (float wy = block.top + 12; wy < baseline - 14; wy += 22)
            for (float wx = x + 10; wx < x + w - 14; wx += 18)
                if (random.chance(litShare))
                    canvas.fill(Shape::rect({wx, wy, wx + 8, wy + 11}), Rgba::hex(0xffd98a, random.between(0.5f, 0.95f)));
        // The next building may overlap this one by up to 10 pixels or leave a gap of up to 6,
        // which breaks up the even row.
        x += w + random.between(-10, 6);
    }
}

void pin(Canvas& canvas, Vec2 at, const Rgba& colour) {
    canvas.fill(Shape::circle(at + Vec2{2, 3}, 7), Rgba{0, 0, 0, 0.35f});
    // The bright centre sits up and to the left while the shadow falls down and to the right, so
    // the light seems to come from the upper left.
    canvas.fill(Shape::circle(at, 7), Paint::radial(at - Vec2{2, 2}, 8, colour.shaded(0.5f), colour.shaded(-0.3f)));
}

void note(Canvas& canvas, Vec2 centre, float w, float h, float turn, const Rgba& paper, std::uint32_t seed) {
    const Shape sheet = Shape::rect(Box::around(centre, w / 2, h / 2), 2).rotated(centre, turn);
    // The shadow is moved after the sheet has been turned, so it falls in the same direction
    // whatever the angle.
    canvas.fill(sheet.moved({4, 5}), Rgba{0, 0, 0, 0.3f});
    canvas.fill(sheet, Paint(paper).textured(0.05f, 10, seed));
    Random random(seed);
    // A note 110 high gets seven lines, from 37 above its centre to 35 below, 12 apart. Each is
    // laid out on the upright sheet and then turned about the sheet's centre, so it stays parallel
    // to the paper's edge.
    for (float y = centre.y - h / 2 + 18; y < centre.y + h / 2 - 10; y += 12) {
        const float len = w * random.between(0.4f, 0.8f);
        const Shape line = Shape::rect({centre.x - w / 2 + 10, y, centre.x - w / 2 + 10 + len, y + 2}).rotated(centre, turn);
        canvas.fill(line, Rgba::hex(0x4a5a7a, 0.6f));
    }
}

void photo(Canvas& canvas, Vec2 centre, float size, float turn, std::uint32_t seed) {
    const Shape frame = Shape::rect(Box::around(centre, size / 2, size * 0.6f), 2).rotated(centre, turn);
    canvas.fill(frame.moved({4, 5}), Rgba{0, 0, 0, 0.3f});
    canvas.fill(frame, Rgba::hex(0xf4f0e6));
    // Raising the picture leaves a broad lower margin. At size 110 the frame is 110 by 132 and the
    // picture 94 square: the margins are 8 at the sides and top and 30 at the bottom.
    const Vec2 picture = centre - Vec2{0, size * 0.1f};
    // Turns about the centre of the frame, not of the picture, because otherwise the raised
    // picture would drift out of line with its frame.
    const Shape inside = Shape::rect(Box::around(picture, size / 2 - 8, size / 2 - 8)).rotated(centre, turn);
    Random random(seed);
    canvas.fill(inside, Paint::linear(picture - Vec2{0, size / 2}, picture + Vec2{0, size / 2}, Rgba::hex(0x8a9aa8), Rgba::hex(0x4a5058)));
    // A head and shoulders. The figure is turned first and clipped afterwards, as `inside` is
    // already turned; without the clip the shoulders would spill over the lower margin.
    const Shape someone = Shape::circle(picture + Vec2{random.between(-8, 8), -4}, size * 0.14f)
                              .unite(Shape::ellipse(picture + Vec2{0, size * 0.32f}, size * 0.28f, size * 0.22f))
                              .rotated(centre, turn)
                              .intersect(inside);
    canvas.fill(someone, Rgba::hex(0x262a30));
}

}  // namespace

Canvas ScenePainter::titleStreet() const {
    Canvas canvas(1024, 768);
    canvas.fillAll(Paint(Paint::Source([](Vec2 p) {
        // Two blends in a row: the first runs down to y = 372, where t reaches 0.6, the second to
        // y = 620. Halfway through the second, at 496, t is 0.8 and the blend 0.5. The min holds
        // the last colour below that.
        const float t = p.y / 620.0f;
        if (t < 0.6f) return Rgba::mix(Rgba::hex(0x070b1e), Rgba::hex(0x2a2350), t / 0.6f);
        return Rgba::mix(Rgba::hex(0x2a2350), Rgba::hex(0x7a3e52), std::min((t - 0.6f) / 0.4f, 1.0f));
    })));
    // One generator serves the stars and both skylines, so changing the number of stars also
    // changes the buildings.
    Random random(2024);
    for (int i = 0; i < 160; ++i) {
        const Vec2 at{random.between(0, sceneWidth), random.between(0, 380)};
        canvas.fill(Shape::circle(at, random.between(0.6f, 1.7f)), Rgba{1, 1, 0.9f, random.between(0.3f, 0.9f)});
    }
    const Vec2 moon{190, 150};
    canvas.fill(Shape::circle(moon, 190), Paint::radial(moon, 190, Rgba::hex(0xfff2c8, 0.3f), Rgba::hex(0xfff2c8, 0)));
    canvas.fill(Shape::circle(moon, 62), Paint::radial(moon - Vec2{14, 14}, 80, Rgba::hex(0xfffbe8), Rgba::hex(0xe8d8a8)));
    for (const Vec2 crater : {Vec2{172, 132}, Vec2{210, 170}, Vec2{200, 124}})
        canvas.fill(Shape::circle(crater, 9), Rgba::hex(0xd8c898, 0.6f));
    skyline(canvas, random, 640, 160, 330, Rgba::hex(0x1b1d3c), 0.15f);
    // A haze between the two rows of buildings: it veils the far row more towards its foot, and
    // the near row, painted afterwards, stays dark and clear.
    canvas.fill(Shape::rect({0, 380, sceneWidth, 640}), Paint::linear({0, 380}, {0, 640}, Rgba::hex(0x3a3060, 0), Rgba::hex(0x3a3060, 0.45f)));
    skyline(canvas, random, 660, 80, 240, Rgba::hex(0x0d0f22), 0.25f);
    canvas.fill(Shape::rect({0, 650, sceneWidth, sceneHeight}), Paint::linear({0, 650}, {0, sceneHeight}, Rgba::hex(0x1a1a24), Rgba::hex(0x08080c)));
    // Covers the seam at 650 where the street is laid over the foot of the near buildings, whose
    // baseline is 660.
    canvas.fill(Shape::rect({0, 646, sceneWidth, 656}), Rgba::hex(0x3a3a48));
    // A street lamp on the left casts a cone onto the wet street.
    const float lampX = 90;
    canvas.fill(Shape::polygon({{lampX - 12, 420}, {lampX + 12, 420}, {lampX + 160, 768}, {lampX - 160, 768}}),
                Paint::linear({0, 420}, {0, 768}, Rgba::hex(0xffe0a0, 0.28f), Rgba::hex(0xffe0a0, 0.05f)));
    canvas.fill(Shape::rect({lampX - 5, 420, lampX + 5, 700}), Rgba::hex(0x16161e));
    canvas.fill(Shape::rect({lampX - 14, 690, lampX + 14, 704}, 3), Rgba::hex(0x16161e));
    canvas.fill(Shape::polygon({{lampX - 20, 420}, {lampX + 20, 420}, {lampX + 12, 394}, {lampX - 12, 394}}), Rgba::hex(0x16161e));
    canvas.fill(Shape::circle({lampX, 414}, 60), Paint::radial({lampX, 414}, 60, Rgba::hex(0xffe6b0, 0.7f), Rgba::hex(0xffe6b0, 0)));
    FurniturePainter(canvas).vignette(0.7f);
    return canvas;
}

Canvas ScenePainter::caseBoard() const {
    Canvas canvas(1024, 768);
    canvas.fillAll(Paint(Rgba::hex(0x4a3020)).grained(0.15f, 60, 31));
    const Box cork{34, 34, sceneWidth - 34, sceneHeight - 34};
    canvas.fill(Shape::rect(cork, 6), Paint(Paint::Source([](Vec2 p) {
                                          // Dividing by 3 before the cast gives a whole 3-pixel
                                          // square the same value, so specks show as small grains.
                                          // High values darken the cork and low ones lighten it,
                                          // on top of a soft, larger variation.
                                          const float speck = Noise::cell(static_cast<int>(p.x / 3), static_cast<int>(p.y / 3), 41);
                                          const Rgba base = Rgba::hex(0xa97a4a).shaded((Noise::layered(p, 40, 3, 42) - 0.5f) * 0.25f);
                                          return speck > 0.9f ? base.shaded(-0.3f) : (speck < 0.08f ? base.shaded(0.2f) : base);
                                      })));
    canvas.fill(Shape::rect(cork, 6).outline(3), Rgba::hex(0x2a1a0e, 0.6f));
    Random random(77);
    const Vec2 spots[] = {{130, 110}, {330, 90}, {700, 100}, {900, 130}, {120, 650}, {900, 640}, {512, 300}, {250, 340}, {780, 330}};
    for (size_t i = 0; i < std::size(spots); ++i) {
        const float turn = random.between(-0.15f, 0.15f);
        // Positions 1, 4 and 7 become photos and the others notes. Of the notes, 3 and 5 get the
        // deeper yellow. The index also serves as seed, so reordering the spots changes what is
        // drawn on them.
        if (i % 3 == 1) photo(canvas, spots[i], 110, turn, static_cast<std::uint32_t>(i));
        else note(canvas, spots[i], 150, 110, turn, i % 2 == 0 ? Rgba::hex(0xf2ead0) : Rgba::hex(0xf0de8a), static_cast<std::uint32_t>(i + 5));
    }
    std::vector<Vec2> pins;
    // Puts the pin near the upper edge of each sheet, ignoring its slight turn: an upright note
    // reaches 55 above its centre and a photo 66.
    for (const Vec2& s : spots) pins.push_back(s - Vec2{0, 48});
    // Pairs of indices into `spots`, which `pins` follows one for one. The eight strings link all
    // nine pins without a loop; a change to the list of spots must be carried over here.
    const int links[][2] = {{0, 1}, {1, 7}, {7, 6}, {6, 8}, {8, 3}, {2, 6}, {7, 4}, {8, 5}};
    for (const auto& link : links)
        canvas.fill(Shape::segment(pins[static_cast<size_t>(link[0])], pins[static_cast<size_t>(link[1])], 1.4f), Rgba::hex(0xb01e1e, 0.85f));
    // The pins come after the strings so that their heads cover the string ends.
    for (const Vec2& p : pins) pin(canvas, p, Rgba::hex(0xc02a2a));
    FurniturePainter(canvas).vignette(0.6f);
    return canvas;
}

Canvas ScenePainter::lab() const {
    Canvas canvas(1024, 768);
    const float floor = 520;
    canvas.fill(Shape::rect({0, 0, sceneWidth, floor}), Patterns::tiles(Rgba::hex(0x9cc4c4), Rgba::hex(0x7aa0a2), 48));
    canvas.fill(Shape::rect({0, floor, sceneWidth, sceneHeight}), Paint(Rgba::hex(0x3e4a50)).textured(0.06f, 20, 5));
    FurniturePainter room(canvas);
    room.skirting(floor, Rgba::hex(0x4a5a5e));
    // The shelves on the right mirror those on the left about x = 512, leaving 300 to 724 free in
    // the middle.
    room.wallShelf({40, 120, 300, 200}, Rgba::hex(0x8a8a90), 51);
    room.wallShelf({40, 250, 300, 330}, Rgba::hex(0x8a8a90), 52);
    room.wallShelf({724, 120, 984, 200}, Rgba::hex(0x8a8a90), 53);
    room.wallShelf({724, 250, 984, 330}, Rgba::hex(0x8a8a90), 54);
    room.hangingLamp(512, 20, Rgba::hex(0xd8e8e8));
    room.counter({0, 440, sceneWidth, floor + 10}, Rgba::hex(0x5a6e74), Rgba::hex(0x2a3236));
    // A microscope on the bench, the lab's sign.
    const Vec2 base{900, 430};
    canvas.fill(Shape::rect({base.x - 36, base.y - 10, base.x + 36, base.y}, 3), Rgba::hex(0x22282c));
    canvas.fill(Shape::path({{base.x - 20, base.y - 10}, {base.x - 22, base.y - 60}, {base.x, base.y - 96}}, 7), Rgba::hex(0x30383c));
    canvas.fill(Shape::segment({base.x - 8, base.y - 110}, {base.x + 20, base.y - 60}, 9), Rgba::hex(0xd8dcdc));
    canvas.fill(Shape::rect({base.x - 10, base.y - 48, base.x + 40, base.y - 42}), Rgba::hex(0x30383c));
    room.vignette(0.6f);
    return canvas;
}

Canvas ScenePainter::cell() const {
    Canvas canvas(1024, 768);
    const float floor = 600;
    canvas.fill(Shape::rect({0, 0, sceneWidth, floor}), Patterns::bricks(Rgba::hex(0x6a6e72), Rgba::hex(0x45484c), 96, 48, 61));
    canvas.fill(Shape::rect({0, floor, sceneWidth, sceneHeight}), Paint(Rgba::hex(0x3a3a3c)).textured(0.1f, 25, 6));
    FurniturePainter room(canvas);
    room.skirting(floor, Rgba::hex(0x2e3032));
    const Box opening{430, 70, 600, 190};
    // The shaft of moonlight slants to the right and ends 120 pixels below the floor line. It is
    // painted before the window, which then covers its upper end.
    canvas.fill(Shape::polygon({{opening.left, opening.top}, {opening.right, opening.top}, {opening.right + 260, floor + 120}, {opening.left + 120, floor + 120}}),
                Paint::linear({0, opening.top}, {0, floor}, Rgba::hex(0xdde6ff, 0.22f), Rgba::hex(0xdde6ff, 0.04f)));
    canvas.fill(Shape::rect(opening), Paint::linear({0, opening.top}, {0, opening.bottom}, Rgba::hex(0x1a2448), Rgba::hex(0x3a4a7a)));
    // Six bars, centred from 454 to 594 in steps of 28. The frame is painted next and covers their
    // ends.
    for (float x = opening.left + 24; x < opening.right - 4; x += 28) canvas.fill(Shape::rect({x - 4, opening.top, x + 4, opening.bottom}), Rgba::hex(0x26282c));
    canvas.fill(Shape::rect(opening).outline(5), Rgba::hex(0x2e3034));
    // A bunk along the right wall.
    canvas.fill(Shape::rect({700, 470, 1000, 500}, 4), Rgba::hex(0x5a5e62));
    canvas.fill(Shape::rect({710, 440, 990, 472}, 8), Rgba::hex(0x8a8474));
    // The legs end 30 pixels below the floor line, so the bunk stands out from the wall.
    for (const float x : {712.0f, 980.0f}) canvas.fill(Shape::rect({x, 500, x + 8, floor + 30}), Rgba::hex(0x3a3c40));
    room.vignette(0.75f);
    return canvas;
}

Canvas ScenePainter::caseFile(int width, int height) const {
    Canvas canvas(width, height);
    const Box folder = Box::sized(6, 30, width - 12.0f, height - 40.0f);
    const Box tab = Box::sized(40, 6, 200, 40);
    // Folder and tab are united before filling, because two separate translucent fills would show
    // darker where they overlap. Moved down by 8, the shadow ends 2 pixels above the canvas edge.
    canvas.fill(Shape::rect(folder, 14).unite(Shape::rect(tab, 10)).moved({0, 8}), Rgba{0, 0, 0, 0.4f});
    const Rgba manila = Rgba::hex(0xd8b474);
    canvas.fill(Shape::rect(tab, 10), Paint(manila.shaded(-0.08f)).textured(0.05f, 20, 71));
    // Painted after the tab, whose lower 16 pixels it hides, so the tab seems to rise from behind
    // the folder.
    canvas.fill(Shape::rect(folder, 14), Paint::linear({0, folder.top}, {0, folder.bottom}, manila.shaded(0.1f), manila.shaded(-0.15f)).textured(0.05f, 30, 72));
    const Box sheet = folder.grown(-26);
    canvas.fill(Shape::rect(sheet, 4).moved({3, 4}), Rgba{0, 0, 0, 0.2f});
    canvas.fill(Shape::rect(sheet, 4), Paint(Rgba::hex(0xf6f1e4)).textured(0.03f, 12, 73));
    canvas.fill(Shape::rect(sheet.grown(-14), 3).outline(1), Rgba::hex(0xb02a2a, 0.5f));
    const int size = text_.fittingSize("EVIDENCE", 26, 180);
    // The label is drawn after the folder, whose front would otherwise cover part of it.
    text_.draw(canvas, "EVIDENCE", tab.centre() + Vec2{0, -2}, size, Rgba::hex(0x5a3a1a));
    // A paper clip at the top right corner of the sheet.
    const Vec2 clip{sheet.right - 60, sheet.top - 6};
    // Two rounded outlines, one inside the other, form the wire. They follow the sheet's right
    // edge, whereas the tab stays at a fixed place whatever the width.
    canvas.fill(Shape::rect(Box::sized(clip.x, clip.y, 22, 60), 11).outline(2.2f).unite(Shape::rect(Box::sized(clip.x + 5, clip.y + 8, 12, 40), 6).outline(2.2f)),
                Rgba::hex(0x9aa0a8));
    return canvas;
}

}  // namespace assetpack
