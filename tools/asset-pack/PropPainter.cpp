/*
 * Paints the props, each on a canvas of its own that is returned to the caller. A picture is built
 * from back to front: shadow first, then the body, then details and highlights, so the order of
 * the fills decides what covers what. Shapes are joined, cut and clipped before they are filled,
 * and a joined shape takes its colour in one go. The square props place their parts on a grid that
 * is scaled to the asked size; cellBars works directly in pixels.
 */
#include "PropPainter.h"

#include <cmath>
#include <numbers>

namespace assetpack {

namespace {

constexpr float pi = std::numbers::pi_v<float>;

void dropShadow(Canvas& canvas, const Shape& shape, float opacity = 0.3f) {
    // The offset and growth are in pixels, not grid units, so the shadow does not scale with the
    // prop. Call this before filling the shape, or the shadow would darken it.
    canvas.fill(shape.moved({3, 5}).grown(1), Rgba{0, 0, 0, opacity});
}

void shine(Canvas& canvas, const Shape& within, Vec2 at, float rx, float ry, float opacity = 0.45f) {
    // Clipping to `within` keeps a highlight near the border from spilling out of the prop.
    canvas.fill(Shape::ellipse(at, rx, ry).intersect(within), Rgba{1, 1, 1, opacity});
}

// The canvas is laid out on a 180-unit grid and scaled to `size`.
struct Grid {
    // Pixels per grid unit: a size of 90 on the 180 grid gives 0.5, so g(70) is 35 pixels.
    float k;
    Vec2 operator()(float x, float y) const { return {x * k, y * k}; }
    float operator()(float v) const { return v * k; }
    Box box(float l, float t, float r, float b) const { return {l * k, t * k, r * k, b * k}; }
};

}  // namespace

Canvas PropPainter::cup(int size) {
    Canvas canvas(size, size);
    const Grid g{size / 180.0f};
    const Shape saucer = Shape::ellipse(g(88, 150), g(70), g(14));
    dropShadow(canvas, saucer);
    canvas.fill(saucer, Paint::linear(g(0, 136), g(0, 164), Rgba::hex(0xf4f4f0), Rgba::hex(0xa8a8a4)));
    // A full ring around x 128. The body, filled later and reaching x 126, hides its left part, so
    // only the outer loop shows.
    const Shape handle = Shape::circle(g(128, 92), g(24)).subtract(Shape::circle(g(128, 92), g(13)));
    canvas.fill(handle, Rgba::hex(0xd8d8d2));
    // The ellipse rounds the top into a rim. The coffee below uses the same centre with radii 4
    // and 2 units smaller, which leaves that rim visible.
    const Shape body = Shape::rect(g.box(42, 50, 126, 148), g(16)).unite(Shape::ellipse(g(84, 52), g(42), g(10)));
    canvas.fill(body, Paint::linear(g(42, 0), g(126, 0), Rgba::hex(0xffffff), Rgba::hex(0xb8b8b2)));
    canvas.fill(Shape::rect(g.box(42, 92, 126, 106)).intersect(body), Rgba::hex(0xb83a32));
    canvas.fill(Shape::ellipse(g(84, 52), g(38), g(8)), Rgba::hex(0x4a2a16));
    canvas.fill(Shape::ellipse(g(76, 50), g(14), g(3)), Rgba::hex(0x8a5a36));
    // Lipstick on the rim: the clue.
    canvas.fill(Shape::ellipse(g(62, 60), g(6), g(3)), Rgba::hex(0xd02a5a, 0.8f));
    // Two wisps of steam zigzag from y 38, just above the rim's top at 42, up to y 2.
    for (const float x : {66.0f, 92.0f})
        canvas.fill(Shape::path({g(x, 38), g(x - 8, 26), g(x + 4, 14), g(x - 4, 2)}, g(2.5f)), Rgba{1, 1, 1, 0.55f});
    return canvas;
}

Canvas PropPainter::ring(int size) {
    Canvas canvas(size, size);
    const Grid g{size / 180.0f};
    // The hole sits 2 units lower than the outer ellipse, so the band is 15 units thick at the
    // top, under the stone, and 11 at the bottom.
    const Shape band = Shape::ellipse(g(90, 112), g(56), g(44)).subtract(Shape::ellipse(g(90, 114), g(42), g(31)));
    dropShadow(canvas, band);
    canvas.fill(band, Paint::linear(g(34, 70), g(146, 156), Rgba::hex(0xfff0a0), Rgba::hex(0xa8741a)));
    canvas.fill(band.outline(g(0.8f)), Rgba::hex(0x7a520e));
    const Shape setting = Shape::polygon({g(68, 74), g(112, 74), g(100, 90), g(80, 90)});
    canvas.fill(setting, Rgba::hex(0xc89a2a));
    // Filled after the setting, so the stone's lower point covers the middle of it.
    const Shape gem = Shape::polygon({g(62, 52), g(76, 36), g(104, 36), g(118, 52), g(90, 84)});
    canvas.fill(gem, Paint::linear(g(62, 36), g(118, 84), Rgba::hex(0xe8fbff), Rgba::hex(0x4aa8d8)));
    // The facet lines are joined before the fill because the colour is translucent; filled one by
    // one, they would darken where they meet.
    canvas.fill(Shape::path({g(62, 52), g(118, 52)}, g(1)).unite(Shape::path({g(76, 36), g(84, 52), g(90, 84)}, g(0.8f)))
                    .unite(Shape::path({g(104, 36), g(96, 52), g(90, 84)}, g(0.8f))),
                Rgba::hex(0x2a78a8, 0.7f));
    canvas.fill(Shape::star(g(80, 44), 4, g(8), g(2)), Rgba{1, 1, 1, 0.9f});
    return canvas;
}

Canvas PropPainter::key(int size) {
    Canvas canvas(size, size);
    const Grid g{size / 180.0f};
    const Vec2 pivot = g(90, 90);
    // The holes nearly touch: the middle one ends at y 77 and the upper small one at 76, leaving
    // one unit of metal. Enlarging either would merge them.
    const Shape bow = Shape::circle(g(46, 90), g(28)).subtract(Shape::circle(g(46, 90), g(13)))
                          .subtract(Shape::circle(g(46, 70), g(6))).subtract(Shape::circle(g(46, 110), g(6)));
    const Shape shaft = Shape::rect(g.box(70, 84, 166, 96), g(3));
    const Shape collar = Shape::rect(g.box(72, 78, 80, 102), g(2));
    // Two teeth, 28 and 22 units long, joined by a crossbar at the shorter one's end.
    const Shape bit = Shape::rect(g.box(136, 96, 148, 124), g(1)).unite(Shape::rect(g.box(152, 96, 164, 118), g(1)))
                          .unite(Shape::rect(g.box(136, 112, 164, 118)));
    // The parts are laid out level and turned together, so a new part has to join before the
    // rotation. The gradient below is given in canvas coordinates and does not turn with the key.
    const Shape whole = bow.unite(shaft).unite(collar).unite(bit).rotated(pivot, -0.45f);
    dropShadow(canvas, whole);
    canvas.fill(whole, Paint::linear(g(20, 40), g(160, 150), Rgba::hex(0xf0d080), Rgba::hex(0x8a5a1a)));
    canvas.fill(whole.outline(g(0.9f)), Rgba::hex(0x5a3a0a));
    return canvas;
}

Canvas PropPainter::helmet(int size) {
    Canvas canvas(size, size);
    const Grid g{size / 180.0f};
    // The disc is cut off below y 140, and the rounded bar then closes it with a chin that reaches
    // down to 146.
    const Shape shell = Shape::circle(g(90, 90), g(70)).subtract(Shape::rect(g.box(20, 140, 160, 180)))
                            .unite(Shape::rect(g.box(34, 120, 150, 146), g(10)));
    dropShadow(canvas, shell);
    canvas.fill(shell, Paint::radial(g(66, 54), g(130), Rgba::hex(0xff6a5a), Rgba::hex(0x7a1410)));
    // Not clipped to the shell: it runs to x 166 while the shell ends at 160, so the visor juts
    // out at the front.
    const Shape visor = Shape::rect(g.box(58, 72, 166, 118), g(22));
    canvas.fill(visor, Paint::linear(g(0, 72), g(0, 118), Rgba::hex(0x4a5a70), Rgba::hex(0x0e121a)));
    canvas.fill(Shape::ellipse(g(100, 82), g(30), g(5)).intersect(visor), Rgba{1, 1, 1, 0.4f});
    canvas.fill(Shape::rect(g.box(40, 140, 148, 148), g(3)), Rgba::hex(0x1a1a1a));
    canvas.fill(Shape::segment(g(30, 60), g(70, 28), g(4)).intersect(shell), Rgba{1, 1, 1, 0.55f});
    shine(canvas, shell, g(60, 46), g(20), g(10), 0.3f);
    return canvas;
}

Canvas PropPainter::cap(int size) {
    Canvas canvas(size, size);
    const Grid g{size / 180.0f};
    // Keeps the part of the disc above y 108, a dome whose top is at y 44.
    const Shape crown = Shape::circle(g(80, 104), g(60)).intersect(Shape::rect(g.box(0, 0, 180, 108)));
    const Shape brim = Shape::polygon({g(100, 96), g(164, 102), g(174, 114), g(150, 122), g(96, 116)}).grown(g(2));
    dropShadow(canvas, crown.unite(brim));
    // The brim goes down before the crown and the band, which cover its inner edge.
    canvas.fill(brim, Paint::linear(g(96, 96), g(174, 122), Rgba::hex(0x2a4a9a), Rgba::hex(0x10204a)));
    canvas.fill(crown, Paint::radial(g(60, 60), g(90), Rgba::hex(0x4a74d8), Rgba::hex(0x142a6a)));
    // Clipped to a circle 2 units wider than the crown's, so the band stands out slightly on both
    // sides.
    canvas.fill(Shape::rect(g.box(20, 100, 142, 112), g(2)).intersect(Shape::circle(g(80, 104), g(62))), Rgba::hex(0x0e1a40));
    // Three seams fan out from the button. The last term pushes the outer ones further apart at
    // the foot: 48 ends at 44.8 and 112 at 115.2, while 80 stays straight.
    for (const float x : {80.0f, 48.0f, 112.0f})
        canvas.fill(Shape::path({g(80, 44), g(x, 72), g(x + (x - 80) * 0.1f, 104)}, g(1)), Rgba::hex(0x0e1a40, 0.8f));
    canvas.fill(Shape::ellipse(g(80, 44), g(8), g(5)), Rgba::hex(0x2a4a9a));
    canvas.fill(Shape::circle(g(80, 80), g(14)).intersect(crown), Rgba::hex(0xf0f0f0));
    canvas.fill(Shape::star(g(80, 80), 5, g(10), g(4)), Rgba::hex(0xc82a2a));
    return canvas;
}

Canvas PropPainter::chessKing(int size) {
    Canvas canvas(size, size);
    const Grid g{size / 180.0f};
    const Shape base = Shape::rect(g.box(44, 150, 136, 170), g(6)).unite(Shape::rect(g.box(52, 138, 128, 154), g(5)));
    const Shape body = Shape::polygon({g(64, 140), g(116, 140), g(102, 70), g(78, 70)}).grown(g(2));
    const Shape collar = Shape::rect(g.box(62, 60, 118, 72), g(5));
    const Shape crown = Shape::polygon({g(70, 60), g(110, 60), g(118, 38), g(62, 38)}).grown(g(2));
    const Shape cross = Shape::rect(g.box(85, 6, 95, 36), g(2)).unite(Shape::rect(g.box(76, 14, 104, 24), g(2)));
    // Joining all parts lets one gradient run across the whole piece and keeps the outline to the
    // outer contour, with no lines where parts meet.
    const Shape piece = base.unite(body).unite(collar).unite(crown).unite(cross);
    dropShadow(canvas, piece);
    canvas.fill(piece, Paint::linear(g(40, 0), g(140, 0), Rgba::hex(0x5a5a62), Rgba::hex(0x0e0e12)));
    canvas.fill(piece.outline(g(0.8f)), Rgba::hex(0x000000));
    // The body narrows towards the collar, so the upright strip has to be clipped to its slanting
    // side.
    canvas.fill(Shape::rect(g.box(70, 74, 78, 136), g(3)).intersect(body), Rgba{1, 1, 1, 0.25f});
    return canvas;
}

Canvas PropPainter::twisterSpinner(int size) {
    Canvas canvas(size, size);
    const Grid g{size / 180.0f};
    const Shape board = Shape::rect(g.box(12, 12, 168, 168), g(16));
    dropShadow(canvas, board);
    canvas.fill(board, Rgba::hex(0xfafaf4));
    canvas.fill(board.outline(g(1.5f)), Rgba::hex(0x8a8a84));
    const Vec2 c = g(90, 90);
    const Rgba colours[] = {Rgba::hex(0xd82a2a), Rgba::hex(0x2a5ad8), Rgba::hex(0xf2c81a), Rgba::hex(0x2aa84a)};
    for (int q = 0; q < 4; ++q) {
        // Each quarter (right hand, left hand, right foot, left foot) holds one spot of every colour.
        for (int i = 0; i < 4; ++i) {
            // Sixteen spots in steps of 22.5 degrees. The added half step puts the first at 11.25
            // degrees, so no spot's centre falls on the cross lines that part the quarters.
            const float a = (q * 4 + i + 0.5f) * pi / 8.0f;
            canvas.fill(Shape::circle(c + Vec2{std::cos(a), std::sin(a)} * g(46), g(10)), colours[i]);
        }
    }
    canvas.fill(Shape::circle(c, g(66)).outline(g(1.2f)), Rgba::hex(0x222222));
    canvas.fill(Shape::segment({c.x, c.y - g(66)}, {c.x, c.y + g(66)}, g(1)).unite(Shape::segment({c.x - g(66), c.y}, {c.x + g(66), c.y}, g(1))), Rgba::hex(0x222222));
    // Two triangles share the short edge at the middle, one for the long tip and one for the tail.
    // The hub, filled last, covers that joint.
    const Shape arrow = Shape::polygon({g(90, 84), g(140, 56), g(96, 96)}).unite(Shape::polygon({g(90, 84), g(60, 116), g(96, 96)}));
    canvas.fill(arrow.moved(g(2, 3)), Rgba{0, 0, 0, 0.3f});
    canvas.fill(arrow, Rgba::hex(0x111111));
    canvas.fill(Shape::circle(c, g(7)), Rgba::hex(0xc0c0c0));
    return canvas;
}

Canvas PropPainter::ashtray(int size) {
    Canvas canvas(size, size);
    const Grid g{size / 180.0f};
    const Shape tray = Shape::ellipse(g(90, 110), g(76), g(44));
    dropShadow(canvas, tray);
    canvas.fill(tray, Paint::linear(g(0, 66), g(0, 154), Rgba::hex(0x9ab8c8), Rgba::hex(0x3a5a6a)));
    // Three rests in the rim, at the left, right and top. They are filled after the bowl and
    // clipped to just outside the tray, so no full discs stick out.
    Shape notches = Shape::circle(g(14, 100), g(7));
    for (const Vec2 n : {g(166, 100), g(90, 64)}) notches = notches.unite(Shape::circle(n, g(7)));
    const Shape bowl = Shape::ellipse(g(90, 106), g(58), g(30));
    canvas.fill(bowl, Paint::linear(g(0, 76), g(0, 136), Rgba::hex(0x2a3a44), Rgba::hex(0x6a8a9a)));
    canvas.fill(Shape::ellipse(g(86, 116), g(30), g(10)), Rgba::hex(0x7a7a78, 0.8f));
    canvas.fill(notches.intersect(tray.grown(g(2))), Rgba::hex(0x2a3a44));
    shine(canvas, tray, g(54, 78), g(26), g(6), 0.4f);
    const Shape cigarette = Shape::segment(g(150, 96), g(70, 112), g(6));
    canvas.fill(cigarette, Rgba::hex(0xf4f0e8));
    // Slightly thicker than the cigarette, so no white edge shows beside the filter.
    canvas.fill(Shape::segment(g(150, 96), g(128, 100), g(6.2f)), Rgba::hex(0xd89a4a));
    // Ash and then the ember cover the other end, and the smoke starts right above the ember.
    canvas.fill(Shape::segment(g(74, 111), g(68, 112), g(6)), Rgba::hex(0x8a8a8a));
    canvas.fill(Shape::circle(g(64, 113), g(4)), Rgba::hex(0xff6a1a));
    canvas.fill(Shape::path({g(62, 106), g(52, 86), g(64, 66), g(50, 46), g(60, 26)}, g(3)), Rgba{0.9f, 0.9f, 0.9f, 0.45f});
    return canvas;
}

Canvas PropPainter::oldPaper(int size) {
    Canvas canvas(size, size);
    const Grid g{size / 180.0f};
    // The sheet and its writing are turned by the same 0.08 radians about the same point; change
    // both together or the lines will no longer run with the paper.
    const Shape sheet = Shape::polygon({g(28, 16), g(70, 22), g(120, 12), g(156, 20), g(150, 70), g(160, 120), g(148, 166),
                                        g(100, 160), g(54, 168), g(22, 160), g(30, 110), g(18, 60)})
                            .rotated(g(90, 90), 0.08f);
    dropShadow(canvas, sheet);
    canvas.fill(sheet, Paint::radial(g(90, 80), g(110), Rgba::hex(0xf0dca8), Rgba::hex(0xa87a3a)).textured(0.08f, g(14), 81));
    canvas.fill(sheet.outline(g(1)), Rgba::hex(0x7a5220, 0.7f));
    for (int i = 0; i < 8; ++i) {
        const float y = 40.0f + i * 13.0f;
        // Line ends cycle through 130, 118 and 106 for a ragged margin. The last line stops at 90,
        // short of the wax seal, whose left edge is at 104.
        const float end = (i == 7) ? 90.0f : 130.0f - (i % 3) * 12.0f;
        canvas.fill(Shape::path({g(42, y), g(end * 0.6f + 16, y + 1.5f), g(end, y)}, g(1.2f)).rotated(g(90, 90), 0.08f), Rgba::hex(0x3a2a1a, 0.7f));
    }
    canvas.fill(Shape::circle(g(120, 136), g(16)), Paint::radial(g(116, 132), g(18), Rgba::hex(0xd83a2a), Rgba::hex(0x7a1010)));
    canvas.fill(Shape::star(g(120, 136), 6, g(9), g(5)), Rgba::hex(0x5a0a0a, 0.6f));
    canvas.fill(Shape::circle(g(56, 120), g(14)).outline(g(2)), Rgba::hex(0x7a5a2a, 0.3f));
    return canvas;
}

Canvas PropPainter::bottle(int size) {
    Canvas canvas(size, size);
    const Grid g{size / 180.0f};
    // Body, shoulders and neck become one shape because the glass is slightly see-through;
    // separate fills would show darker patches where they overlap.
    const Shape glass = Shape::rect(g.box(60, 70, 120, 172), g(14))
                            .unite(Shape::polygon({g(62, 80), g(118, 80), g(102, 44), g(78, 44)}).grown(g(4)))
                            .unite(Shape::rect(g.box(78, 14, 102, 50), g(4)));
    dropShadow(canvas, glass);
    canvas.fill(glass, Paint::linear(g(60, 0), g(120, 0), Rgba::hex(0x3a8a4a, 0.95f), Rgba::hex(0x0e3a1a, 0.95f)));
    // The cork starts 8 units above the neck and is 2 units wider on each side, so it covers the
    // neck's upper end.
    canvas.fill(Shape::rect(g.box(76, 6, 104, 22), g(3)), Paint::linear(g(0, 6), g(0, 22), Rgba::hex(0xc8965a), Rgba::hex(0x8a5a2a)));
    const Shape label = Shape::rect(g.box(60, 100, 120, 146));
    canvas.fill(label, Rgba::hex(0xf2e6c4));
    canvas.fill(Shape::rect(g.box(60, 104, 120, 108)).unite(Shape::rect(g.box(60, 138, 120, 142))), Rgba::hex(0xa82a2a));
    canvas.fill(Shape::circle(g(90, 123), g(10)).outline(g(1.5f)), Rgba::hex(0x3a2a1a));
    // Filled after the label, so the reflection runs over the paper as well as the glass.
    canvas.fill(Shape::rect(g.box(68, 80, 76, 166), g(4)).intersect(glass), Rgba{1, 1, 1, 0.3f});
    return canvas;
}

Canvas PropPainter::magnifier(int size) {
    Canvas canvas(size, size);
    // This one is laid out on 120 units, not 180, so its numbers cannot be compared with those of
    // the other props.
    const Grid g{size / 120.0f};
    const Vec2 c = g(48, 48);
    const Shape handle = Shape::segment(g(78, 78), g(112, 112), g(9));
    // The shadow is cast by a full disc, not by the rim alone, so it also shows through the
    // translucent lens.
    dropShadow(canvas, handle.unite(Shape::circle(c, g(40))), 0.3f);
    canvas.fill(handle, Paint::linear(g(70, 90), g(90, 70), Rgba::hex(0x2a160a), Rgba::hex(0x7a4a26)));
    canvas.fill(Shape::segment(g(72, 72), g(82, 82), g(7)), Rgba::hex(0xb8902a));
    const Shape lens = Shape::circle(c, g(32));
    canvas.fill(lens, Paint::radial(c - g(10, 10), g(40), Rgba::hex(0xe8f6ff, 0.45f), Rgba::hex(0x8ac0e0, 0.35f)));
    shine(canvas, lens, c - g(12, 14), g(12), g(6), 0.55f);
    // Filled last to cover the lens's edge and the inner end of the brass joint. It starts exactly
    // where the lens ends, at radius 32.
    canvas.fill(Shape::circle(c, g(38)).subtract(lens), Paint::linear(g(8, 8), g(88, 88), Rgba::hex(0xf4d890), Rgba::hex(0x8a5a1a)));
    return canvas;
}

Canvas PropPainter::cellBars(int width, int height) {
    Canvas canvas(width, height);
    const float spacing = 92, barHalf = 11;
    const Rgba iron = Rgba::hex(0x5a5e66);
    // Starting at half a spacing leaves equal margins when the width is a multiple of 92: a width
    // of 368 gets bars at 46, 138, 230 and 322.
    for (float x = spacing / 2; x < width; x += spacing) {
        const Box bar{x - barHalf, 0, x + barHalf, static_cast<float>(height)};
        canvas.fill(Shape::rect(bar).moved({6, 0}), Rgba{0, 0, 0, 0.35f});
        canvas.fill(Shape::rect(bar), Paint::linear({bar.left, 0}, {bar.right, 0}, iron.shaded(-0.5f), iron.shaded(0.35f)));
        canvas.fill(Shape::rect({x - 3, 0, x + 1, static_cast<float>(height)}), Rgba{1, 1, 1, 0.18f});
    }
    // Rails go over the bars. The second is measured from the bottom: at height 768 they lie at y
    // 110 and 638, and at height 240 they would coincide.
    for (const float y : {110.0f, static_cast<float>(height) - 130}) {
        const Box rail{0, y - 14, static_cast<float>(width), y + 14};
        canvas.fill(Shape::rect(rail).moved({0, 6}), Rgba{0, 0, 0, 0.35f});
        canvas.fill(Shape::rect(rail), Paint::linear({0, rail.top}, {0, rail.bottom}, iron.shaded(0.3f), iron.shaded(-0.5f)));
        // Takes the same steps as the loop over the bars, so that a rivet sits on each crossing;
        // keep the two in line.
        for (float x = spacing / 2; x < width; x += spacing)
            canvas.fill(Shape::circle({x, y}, 5), Paint::radial({x - 1.5f, y - 1.5f}, 6, iron.shaded(0.5f), iron.shaded(-0.4f)));
    }
    return canvas;
}

}  // namespace assetpack
