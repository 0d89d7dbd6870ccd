/*
 * Draws standing people from simple shapes, painted back to front on one small design grid.
 * gridFor fits that grid to the requested picture, and the resulting Grid is handed to the drawing
 * functions, which use it to turn grid units into pixels. A figure starts with body and then adds
 * clothing, props, head and headgear, in an order that decides what hides what, because a later
 * fill covers an earlier one.
 */
#include "FigurePainter.h"

#include <algorithm>

#include "Patterns.h"

namespace assetpack {

namespace {

const Rgba skin = Rgba::hex(0xe8b894);
const Rgba outlineInk = Rgba::hex(0x1e140e);

// Figures are drawn on a 250 x 400 grid, scaled evenly into the picture
// and centred across it.
struct Grid {
    float k;
    float dx;
    // Points get the centring offset dx; the one-number form below scales a length and leaves dx
    // out.
    Vec2 operator()(float x, float y) const { return {dx + x * k, y * k}; }
    float operator()(float v) const { return v * k; }
    Box box(float l, float t, float r, float b) const { return {dx + l * k, t * k, dx + r * k, b * k}; }
};

Grid gridFor(const Canvas& canvas) {
    // The tighter side sets the scale: a 500 x 400 picture gives min(2, 1) = 1, and dx is (500 -
    // 250) / 2 = 125. Nothing shifts y, so grid y 0 is the picture's top.
    const float k = std::min(canvas.width() / 250.0f, canvas.height() / 400.0f);
    return {k, (canvas.width() - 250 * k) / 2};
}

Paint lit(const Box& box, const Rgba& colour) {
    return Paint::linear({box.left, box.top}, {box.right, box.bottom}, colour.shaded(0.18f), colour.shaded(-0.3f));
}

void inked(Canvas& canvas, const Shape& shape, const Paint& paint, const Grid& g) {
    // The ink goes down first, 2 units larger than the shape, and the paint then covers all but
    // that rim; a translucent paint would let the ink show through.
    canvas.fill(shape.grown(g(2)), outlineInk);
    canvas.fill(shape, paint);
}

struct Outfit {
    Rgba top;
    Rgba trousers;
    Rgba shoes;
    bool longCoat;
};

// Paints shadow, legs, shoes, torso, arms and hands in that order, so the top hides the upper legs
// and the hands lie over the sleeves. A null topPattern leaves the top plain; otherwise the
// pattern is a second pass over torso and sleeves, and its clear parts let the lit colour beneath
// show.
void body(Canvas& canvas, const Grid& g, const Outfit& outfit, const Paint* topPattern = nullptr) {
    canvas.fill(Shape::ellipse(g(125, 394), g(80), g(6)), Rgba{0, 0, 0, 0.3f});
    for (const float x : {100.0f, 150.0f}) {
        inked(canvas, Shape::rect(g.box(x - 18, 240, x + 18, 384), g(8)), lit(g.box(x - 18, 240, x + 18, 384), outfit.trousers), g);
        inked(canvas, Shape::ellipse(g(x + (x < 125 ? -6 : 6), 388), g(24), g(10)), outfit.shoes, g);
    }
    const float hem = outfit.longCoat ? 320 : 256;
    const Shape torso = Shape::polygon({g(74, 124), g(176, 124), g(186, hem), g(64, hem)}).grown(g(8));
    inked(canvas, torso, lit(torso.bounds(), outfit.top), g);
    if (topPattern != nullptr) canvas.fill(torso, *topPattern);
    for (const float side : {-1.0f, 1.0f}) {
        const Vec2 shoulder = g(125 + side * 52, 136);
        const Vec2 hand = g(125 + side * 70, 262);
        inked(canvas, Shape::segment(shoulder, hand, g(16)), lit(Box::around(shoulder, g(20), g(60)), outfit.top.shaded(-0.06f)), g);
        if (topPattern != nullptr) canvas.fill(Shape::segment(shoulder, hand, g(16)), *topPattern);
        inked(canvas, Shape::circle(hand + Vec2{0, g(10)}, g(13)), skin, g);
    }
}

void head(Canvas& canvas, const Grid& g, bool smiling) {
    inked(canvas, Shape::rect(g.box(112, 96, 138, 126), g(6)), skin.shaded(-0.1f), g);
    // The ears are centred on the sides of the face ellipse, at x 91 and 159, so the face painted
    // next hides their inner halves.
    for (const float side : {-1.0f, 1.0f}) inked(canvas, Shape::circle(g(125 + side * 34, 74), g(8)), skin.shaded(-0.05f), g);
    const Shape face = Shape::ellipse(g(125, 70), g(34), g(38));
    inked(canvas, face, Paint::radial(g(114, 58), g(50), skin.shaded(0.15f), skin.shaded(-0.15f)), g);
    for (const float side : {-1.0f, 1.0f}) {
        canvas.fill(Shape::circle(g(125 + side * 13, 66), g(4.2f)), outlineInk);
        canvas.fill(Shape::segment(g(125 + side * 7, 56), g(125 + side * 20, 54), g(2)), Rgba::hex(0x3a2414));
    }
    canvas.fill(Shape::polygon({g(125, 68), g(131, 84), g(121, 84)}).grown(g(1)), skin.shaded(-0.25f));
    if (smiling) canvas.fill(Shape::arc(g(125, 82), g(11), 0.5f, 2.6f, g(2)), Rgba::hex(0x6a2a1a));
    else canvas.fill(Shape::segment(g(115, 94), g(135, 92), g(2)), Rgba::hex(0x6a2a1a));
}

void fedora(Canvas& canvas, const Grid& g, const Rgba& felt, const Rgba& band) {
    inked(canvas, Shape::ellipse(g(125, 46), g(62), g(12)), lit(g.box(63, 34, 187, 58), felt), g);
    // The brim is already down, so the crown overlaps it; the ellipse cut from the top leaves a
    // dent down to y 12.
    const Shape crown = Shape::rect(g.box(90, 6, 160, 46), g(14)).subtract(Shape::ellipse(g(125, 4), g(14), g(8)));
    inked(canvas, crown, lit(crown.bounds(), felt), g);
    canvas.fill(Shape::rect(g.box(90, 32, 160, 42)), band);
}

void detectiveDetails(Canvas& canvas, const Grid& g) {
    // The same colour as the coat passed to body in detective(); change both together or the
    // lapels and belt stop matching.
    const Rgba coat = Rgba::hex(0xb88a52);
    // Lapels, belt and buttons of the trench coat.
    canvas.fill(Shape::polygon({g(125, 132), g(96, 124), g(110, 200)}).unite(Shape::polygon({g(125, 132), g(154, 124), g(140, 200)})), coat.shaded(-0.2f));
    canvas.fill(Shape::polygon({g(110, 124), g(140, 124), g(125, 150)}), Rgba::hex(0x7a1e1e));
    canvas.fill(Shape::rect(g.box(62, 214, 188, 228), g(3)), coat.shaded(-0.35f));
    canvas.fill(Shape::rect(g.box(116, 212, 134, 230), g(2)).outline(g(2)), Rgba::hex(0xd8b860));
    for (const float y : {170.0f, 250.0f, 290.0f}) canvas.fill(Shape::circle(g(140, y), g(4)), coat.shaded(-0.45f));
    // The magnifying glass, raised in the right hand.
    const Vec2 lens = g(220, 190);
    canvas.fill(Shape::segment(g(200, 260), g(212, 216), g(6)), Rgba::hex(0x4a2a14));
    canvas.fill(Shape::circle(lens, g(26)), Rgba::hex(0xcde8f8, 0.5f));
    canvas.fill(Shape::circle(lens, g(26)).outline(g(4)), Rgba::hex(0xc8a040));
    canvas.fill(Shape::ellipse(lens - g(8, 9), g(8), g(4)), Rgba{1, 1, 1, 0.6f});
}

void burglar(Canvas& canvas, const Grid& g) {
    const Paint stripes(Paint::Source([g](Vec2 p) {
        // Bands 18 units high alternate between dark and clear: grid y 150 gives 8.33, remainder
        // 0.33, dark; y 130 gives 7.22, remainder 1.22, clear.
        const float band = std::fmod(p.y / g(18), 2.0f);
        return band < 1.0f ? Rgba{0.08f, 0.08f, 0.1f, 0.9f} : Rgba{0, 0, 0, 0};
    }));
    body(canvas, g, {Rgba::hex(0xf2f2ee), Rgba::hex(0x2a2a36), Rgba::hex(0x111111), false}, &stripes);
    // A loot sack over the left shoulder.
    const Shape sack = Shape::ellipse(g(46, 200), g(40), g(52)).unite(Shape::polygon({g(34, 150), g(58, 150), g(70, 128)}).grown(g(4)));
    inked(canvas, sack, lit(sack.bounds(), Rgba::hex(0x9a7a4a)).textured(0.08f, g(6), 5), g);
    head(canvas, g, false);
    // The holes sit where head puts the eyes, 13 units either side of x 125, and their radius of 6
    // leaves skin around eyes of radius 4.2. Painted before head, the mask would vanish under the
    // face.
    canvas.fill(Shape::rect(g.box(89, 56, 161, 76), g(8)).subtract(Shape::circle(g(112, 66), g(6))).subtract(Shape::circle(g(138, 66), g(6))), Rgba::hex(0x0e0e12));
    const Shape beanie = Shape::ellipse(g(125, 44), g(38), g(30)).intersect(Shape::rect(g.box(80, 0, 170, 48)));
    inked(canvas, beanie, lit(beanie.bounds(), Rgba::hex(0x1a1a22)), g);
    canvas.fill(Shape::rect(g.box(86, 38, 164, 50), g(5)), Rgba::hex(0x2e2e3a));
}

void mobster(Canvas& canvas, const Grid& g) {
    const Paint pinstripe(Paint::Source([g](Vec2 p) {
        const float x = std::fmod(p.x, g(12));
        return x < g(1.2f) ? Rgba{0.8f, 0.8f, 0.85f, 0.45f} : Rgba{0, 0, 0, 0};
    }));
    body(canvas, g, {Rgba::hex(0x2a2a38), Rgba::hex(0x22222e), Rgba::hex(0x3a2212), true}, &pinstripe);
    canvas.fill(Shape::polygon({g(108, 124), g(142, 124), g(125, 200)}), Rgba::hex(0xf4f4f0));
    canvas.fill(Shape::polygon({g(120, 130), g(130, 130), g(134, 190), g(125, 200), g(116, 190)}), Rgba::hex(0xb01a1a));
    head(canvas, g, false);
    canvas.fill(Shape::segment(g(134, 92), g(168, 98), g(4)), Rgba::hex(0x6a3a1a));
    canvas.fill(Shape::circle(g(170, 98), g(4)), Rgba::hex(0xff6a1a));
    canvas.fill(Shape::path({g(172, 92), g(166, 76), g(176, 62)}, g(2)), Rgba{0.85f, 0.85f, 0.85f, 0.5f});
    fedora(canvas, g, Rgba::hex(0x1a1a1e), Rgba::hex(0xe8e8e0));
}

void hoodedThief(Canvas& canvas, const Grid& g) {
    const Rgba hoodie = Rgba::hex(0x3a6a3a);
    body(canvas, g, {hoodie, Rgba::hex(0x34507a), Rgba::hex(0xe8e8e8), false});
    canvas.fill(Shape::rect(g.box(96, 200, 154, 236), g(8)), hoodie.shaded(-0.2f));
    // A crowbar held in the right hand.
    canvas.fill(Shape::path({g(196, 190), g(196, 330), g(206, 338)}, g(4)), Rgba::hex(0x8a1e1e));
    // The hood is larger than the face and painted before the head, so it stays visible as a ring
    // around it.
    const Shape hood = Shape::ellipse(g(125, 66), g(50), g(54));
    inked(canvas, hood, lit(hood.bounds(), hoodie), g);
    head(canvas, g, false);
    // Cutting the shade with the face's own ellipse keeps it off the hood; the second ellipse
    // repeats the numbers used in head.
    canvas.fill(Shape::ellipse(g(125, 50), g(36), g(22)).intersect(Shape::ellipse(g(125, 70), g(34), g(38))), Rgba{0, 0, 0, 0.45f});
    for (const float side : {-1.0f, 1.0f}) canvas.fill(Shape::segment(g(125 + side * 14, 112), g(125 + side * 16, 150), g(1.5f)), Rgba::hex(0xe8e8e8));
}

}  // namespace

Canvas FigurePainter::detective(int width, int height) {
    Canvas canvas(width, height);
    const Grid g = gridFor(canvas);
    body(canvas, g, {Rgba::hex(0xb88a52), Rgba::hex(0x3a3026), Rgba::hex(0x2a1a10), true});
    detectiveDetails(canvas, g);
    head(canvas, g, true);
    fedora(canvas, g, Rgba::hex(0x5a3e26), Rgba::hex(0x2a1a10));
    return canvas;
}

Canvas FigurePainter::suspect(int number, int width, int height) {
    Canvas canvas(width, height);
    const Grid g = gridFor(canvas);
    switch (number) {
        case 1: burglar(canvas, g); break;
        case 2: mobster(canvas, g); break;
        // Any number but 1 or 2 lands here, 0 and negative ones included.
        default: hoodedThief(canvas, g); break;
    }
    return canvas;
}

}  // namespace assetpack
