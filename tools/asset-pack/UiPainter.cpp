/*
 * Paints interface pictures by stacking translucent and gradient fills on a new canvas, from back
 * to front: shadow, gold frame, coloured face, then symbol or text. The order of the fills
 * matters, because later layers hide most of the earlier ones and leave only rims and offsets
 * showing. Dimensions mix fractions of the requested size with fixed pixel margins that leave room
 * for shadows. Text goes through the borrowed TextPainter, which picks a size that fits before
 * drawing.
 */
#include "UiPainter.h"

#include <cmath>
#include <numbers>
#include <string>

#include "Glyphs.h"

namespace assetpack {

namespace {

const Rgba ink = Rgba::hex(0x2a1a0e);
const Rgba cream = Rgba::hex(0xfff4dc);
const Rgba gold = Rgba::hex(0xf2c14e);

// The highlight sits up and to the left of the centre. The gradient radius of 1.5 times the dome's
// lets the shading carry on to the far lower right rim.
Paint domeLight(Vec2 centre, float radius, const Rgba& face) {
    return Paint::radial({centre.x - radius * 0.35f, centre.y - radius * 0.4f}, radius * 1.5f, face.shaded(0.35f),
                         face.shaded(-0.35f));
}

}  // namespace

// Must be called before the shape itself is filled, which then covers all but the offset part.
// Growing by one pixel adds to the room needed: offset plus one.
void UiPainter::shadow(Canvas& canvas, const Shape& shape, Vec2 offset, float opacity) const {
    canvas.fill(shape.moved(offset).grown(1.0f), Rgba{0, 0, 0, opacity});
}

Canvas UiPainter::roundButton(int size, const Rgba& face, const GlyphMaker& glyph) const {
    Canvas canvas(size, size);
    const float r = size / 2.0f - 3.0f;
    // The disc is raised 1.5 pixels to make room for the shadow. At size 100 the radius is 47 and
    // the disc ends at 95.5, while the shadow, 46 + 1 in radius and 3 lower, ends at 98.5.
    const Vec2 c{size / 2.0f, size / 2.0f - 1.5f};
    shadow(canvas, Shape::circle(c, r - 1), {0, 3}, 0.35f);
    canvas.fill(Shape::circle(c, r), Paint::linear({0, c.y - r}, {0, c.y + r}, gold.shaded(0.3f), gold.shaded(-0.45f)));
    const Shape dome = Shape::circle(c, r * 0.86f);
    canvas.fill(dome, domeLight(c, r, face));
    // A gloss on the upper half, cut to the dome so it cannot spill onto the gold rim.
    canvas.fill(Shape::ellipse({c.x, c.y - r * 0.42f}, r * 0.6f, r * 0.32f).intersect(dome), Rgba{1, 1, 1, 0.22f});
    // The maker returns its shape in canvas coordinates around c, so the same shape serves for the
    // shadow, the dark rim and the face.
    const Shape symbol = glyph(c, r * 0.9f);
    shadow(canvas, symbol, {0, r * 0.05f}, 0.4f);
    canvas.fill(symbol.grown(r * 0.03f), ink.withAlpha(0.7f));
    canvas.fill(symbol, Paint::linear({0, c.y - r * 0.5f}, {0, c.y + r * 0.5f}, cream, cream.shaded(-0.15f)));
    return canvas;
}

Canvas UiPainter::plate(int width, int height, const std::string& label, const Rgba& face) const {
    Canvas canvas(width, height);
    // The frame ends 5 pixels above the bottom edge, just what the shadow's offset of 4 and growth
    // of 1 take up.
    const Box outer = Box::sized(2, 2, width - 4.0f, height - 7.0f);
    const float corner = height * 0.28f;
    shadow(canvas, Shape::rect(outer, corner), {0, 4}, 0.35f);
    canvas.fill(Shape::rect(outer, corner), Paint::linear({0, outer.top}, {0, outer.bottom}, gold.shaded(0.35f), gold.shaded(-0.5f)));
    const Box inner = outer.grown(-height * 0.08f);
    canvas.fill(Shape::rect(inner, corner * 0.8f),
                Paint::linear({0, inner.top}, {0, inner.bottom}, face.shaded(0.25f), face.shaded(-0.3f)).grained(0.08f, 40, 3));
    canvas.fill(Shape::rect(inner.grown(-3), corner * 0.7f).outline(0.8f), Rgba{1, 1, 1, 0.25f});
    for (const Vec2 rivet : {Vec2{inner.left + corner * 0.5f, inner.centre().y}, Vec2{inner.right - corner * 0.5f, inner.centre().y}})
        canvas.fill(Shape::circle(rivet, height * 0.05f), Paint::radial(rivet - Vec2{1, 1}, height * 0.06f, gold.shaded(0.5f), gold.shaded(-0.4f)));
    // The width left for the label excludes 0.8 of a corner at either end, which keeps the text
    // off the rivets.
    const int size = text_.fittingSize(label, static_cast<int>(height * 0.5f), inner.width() - corner * 1.6f);
    const Vec2 centre = inner.centre();
    // The soft copy two pixels lower goes first, at the same size, so the lettering lands over it
    // as a drop shadow.
    text_.draw(canvas, label, centre + Vec2{0, 2}, size, Rgba{0, 0, 0, 0.35f});
    text_.draw(canvas, label, centre, size, Paint::linear({0, centre.y - size * 0.4f}, {0, centre.y + size * 0.4f}, cream, gold.shaded(0.2f)),
               ink, std::max(2, size / 14));
    return canvas;
}

Canvas UiPainter::levelButton(int size, int level) const {
    Canvas canvas(size, size);
    const Box outer = Box::sized(4, 4, size - 8.0f, size - 11.0f);
    const float corner = size * 0.2f;
    shadow(canvas, Shape::rect(outer, corner), {0, 5}, 0.35f);
    canvas.fill(Shape::rect(outer, corner), Paint::linear({0, outer.top}, {0, outer.bottom}, gold.shaded(0.35f), gold.shaded(-0.5f)));
    const Box inner = outer.grown(-size * 0.07f);
    // The hue moves 12 degrees a level, so neighbouring badges differ: level 1 gets 222 and level
    // 2 gets 234.
    const Rgba face = Rgba::hsv(210.0f + level * 12.0f, 0.55f, 0.55f);
    canvas.fill(Shape::rect(inner, corner * 0.75f), domeLight(inner.centre(), inner.width() / 2, face));
    // A magnifier watermark behind the number: every badge is a case file.
    const Vec2 lens{inner.centre().x - size * 0.12f, inner.centre().y - size * 0.08f};
    // Ring and handle are united before filling so that the faint white is laid once; two separate
    // fills would show a brighter patch where they overlap. The intersection trims the handle at
    // the edge of the face.
    canvas.fill(Shape::circle(lens, size * 0.26f).outline(size * 0.035f)
                    .unite(Shape::segment(lens + Vec2{size * 0.19f, size * 0.19f}, lens + Vec2{size * 0.38f, size * 0.38f}, size * 0.05f))
                    .intersect(Shape::rect(inner, corner * 0.75f)),
                Rgba{1, 1, 1, 0.12f});
    const std::string number = std::to_string(level);
    const int textSize = text_.fittingSize(number, static_cast<int>(size * 0.5f), inner.width() * 0.7f);
    const Vec2 c = inner.centre();
    text_.draw(canvas, number, c + Vec2{0, 3}, textSize, Rgba{0, 0, 0, 0.4f});
    text_.draw(canvas, number, c, textSize, Paint::linear({0, c.y - textSize * 0.4f}, {0, c.y + textSize * 0.4f}, cream, gold), ink,
               std::max(2, textSize / 12));
    return canvas;
}

Canvas UiPainter::musicToggle(int size, bool on) const {
    const Rgba face = on ? Rgba::hex(0x2f6f4f) : Rgba::hex(0x7a2e2e);
    // The r received here is the reach roundButton passes, 0.9 of the button's radius, so the
    // offsets scale with the button. The speaker shifts left to balance the waves or cross on its
    // right.
    return roundButton(size, face, [on](Vec2 c, float r) {
        const Shape speaker = Glyphs::speaker(c + Vec2{-0.05f * r, 0}, r);
        if (on) return speaker.unite(Glyphs::soundWaves(c + Vec2{0.1f * r, 0}, r));
        return speaker.unite(Glyphs::cross(c + Vec2{0.38f * r, 0}, 0.18f * r, 0.07f * r));
    });
}

Canvas UiPainter::searchBar(int width, int height) const {
    Canvas canvas(width, height);
    // The clock, score, pause and music buttons stand centred on the bar's top
    // edge and are drawn under it: the top strip stays clear so they show whole.
    const float clearTop = 36.0f;
    const Box body = Box::sized(0, clearTop, static_cast<float>(width), height - clearTop);
    // A dark band that starts 5 pixels above the body. The body covers the rest, leaving only a
    // thin shade over the top edge.
    canvas.fill(Shape::rect(Box::sized(0, clearTop - 5, static_cast<float>(width), height - clearTop + 5)),
                Rgba{0, 0, 0, 0.3f});
    canvas.fill(Shape::rect(body, 0), Paint::linear({0, body.top}, {0, body.bottom}, Rgba::hex(0x6b4226), Rgba::hex(0x3b2314)).grained(0.12f, 60, 9));
    canvas.fill(Shape::rect({0, body.top, static_cast<float>(width), body.top + 7}), Paint::linear({0, body.top}, {0, body.top + 7}, gold.shaded(0.4f), gold.shaded(-0.3f)));
    // A darker tray behind the row of object icons.
    const Box tray{14, body.top + 22, width - 14.0f, body.bottom - 10};
    // The tray is translucent, so the grain of the wood fill below still shows through.
    canvas.fill(Shape::rect(tray, 18), Rgba::hex(0x1f130b, 0.55f));
    canvas.fill(Shape::rect(tray, 18).outline(1.0f), gold.withAlpha(0.45f));
    return canvas;
}

// Stands over the hint button: a ring of glints with a clear middle, so the
// bulb underneath stays in view.
Canvas UiPainter::hintSticker(int size) const {
    Canvas canvas(size, size);
    const Vec2 c = canvas.centre();
    // The margin of 7 holds the larger glints, which reach 6.5 pixels from the ring; at size 64
    // the ring has a radius of 25.
    const float r = size / 2.0f - 7.0f;
    for (int i = 0; i < 8; ++i) {
        // Starts straight above the centre and turns by an eighth of a circle, 45 degrees, each
        // time.
        const Vec2 at = c + Vec2{0, -r}.rotated(i * std::numbers::pi_v<float> / 4);
        const float spark = (i % 2 == 0) ? 6.5f : 4.0f;
        canvas.fill(Shape::star(at, 4, spark, spark * 0.35f), Paint::radial(at, spark, Rgba::hex(0xffffff), gold));
    }
    return canvas;
}

Canvas UiPainter::goldStar(int size) const {
    Canvas canvas(size, size);
    const Vec2 c{size / 2.0f, size / 2.0f + size * 0.03f};
    // The backing star is larger than the face drawn over it, 0.47 against 0.41 of the size plus
    // the growth, so a brown rim remains visible around the gold.
    const Shape star = Shape::star(c, 5, size * 0.47f, size * 0.21f).grown(size * 0.02f);
    shadow(canvas, star, {0, size * 0.03f}, 0.35f);
    canvas.fill(star, Rgba::hex(0x8a5a10));
    const Shape face = Shape::star(c, 5, size * 0.41f, size * 0.18f);
    canvas.fill(face, Paint::radial({c.x - size * 0.1f, c.y - size * 0.15f}, size * 0.5f, Rgba::hex(0xfff2a8), Rgba::hex(0xe09a1e)));
    // The bevel: a lighter left half catches the light.
    canvas.fill(face.intersect(Shape::rect({0, 0, c.x, static_cast<float>(size)})), Rgba{1, 1, 1, 0.15f});
    return canvas;
}

Canvas UiPainter::starPlaque(int size) const {
    Canvas canvas(size, size);
    const Vec2 c = canvas.centre();
    // The 3 pixel margin is used up at the bottom by the shadow, 2 lower and 1 larger. The blue
    // dome drawn later is 5 pixels smaller in radius, which leaves the gold ring.
    const Shape disc = Shape::circle(c, size / 2.0f - 3);
    shadow(canvas, disc, {0, 2}, 0.3f);
    canvas.fill(disc, Paint::linear({0, 0}, {0, static_cast<float>(size)}, gold.shaded(0.3f), gold.shaded(-0.45f)));
    canvas.fill(Shape::circle(c, size / 2.0f - 8), domeLight(c, size / 2.0f, Rgba::hex(0x24365c)));
    canvas.fill(Glyphs::star(c, size * 0.55f), Paint::radial(c - Vec2{4, 6}, size * 0.4f, Rgba::hex(0xfff2a8), Rgba::hex(0xe09a1e)));
    return canvas;
}

Canvas UiPainter::boardBackdrop(int panelWidth, int panelHeight, const Rgba& tint) const {
    Canvas canvas(1024, 768);
    // The veil darkens outwards, from 0.55 opacity in the middle to 0.78. The radius of 640 is
    // half the diagonal of 1024 x 768, so the darkest value falls in the corners.
    canvas.fillAll(Paint::radial(canvas.centre(), 640, Rgba::hex(0x05070d, 0.55f), Rgba::hex(0x000000, 0.78f)));
    const Box panel = Box::around(canvas.centre(), panelWidth / 2.0f, panelHeight / 2.0f);
    shadow(canvas, Shape::rect(panel, 34), {0, 8}, 0.5f);
    canvas.fill(Shape::rect(panel, 34), Paint::linear({0, panel.top}, {0, panel.bottom}, gold.shaded(0.3f), gold.shaded(-0.55f)));
    // Shrinking by 12 pixels leaves the gold frame showing. The corner radii drop from 34 to 26 to
    // 20 so that the nested edges keep a similar curve.
    const Box inner = panel.grown(-12);
    canvas.fill(Shape::rect(inner, 26), Paint::linear({0, inner.top}, {0, inner.bottom}, tint.shaded(0.15f), tint.shaded(-0.45f))
                                            .textured(0.06f, 90, 17));
    canvas.fill(Shape::rect(inner.grown(-8), 20).outline(1.2f), gold.withAlpha(0.5f));
    for (const Vec2 corner : {Vec2{inner.left + 22, inner.top + 22}, Vec2{inner.right - 22, inner.top + 22},
                              Vec2{inner.left + 22, inner.bottom - 22}, Vec2{inner.right - 22, inner.bottom - 22}})
        canvas.fill(Shape::circle(corner, 6), Paint::radial(corner - Vec2{2, 2}, 7, gold.shaded(0.5f), gold.shaded(-0.4f)));
    return canvas;
}

Canvas UiPainter::titleLettering(int width, int height, const std::string& title) const {
    Canvas canvas(width, height);
    // The 30 pixels held back give the rim and the shifted shadow space beside the letters, since
    // fittingSize measures the text without an outline.
    const int size = text_.fittingSize(title, static_cast<int>(height * 0.8f), width - 30.0f);
    const Vec2 c = canvas.centre();
    // The shadow's rim is wider than the lettering's, so it shows beyond it: at size 96 they are 9
    // and 6 pixels.
    text_.draw(canvas, title, c + Vec2{5, 7}, size, Rgba{0, 0, 0, 0.55f}, Rgba{0, 0, 0, 0.4f}, size / 10);
    text_.draw(canvas, title, c, size,
               Paint::linear({0, c.y - size * 0.38f}, {0, c.y + size * 0.38f}, Rgba::hex(0xfff6c8), Rgba::hex(0xd98b16)),
               Rgba::hex(0x3a1f08), std::max(3, size / 16));
    // A thin light line across the upper half of the letters, like polished brass.
    Canvas shine(width, height);
    // A separate canvas serves as a mask. Same text, centre and size make its pixels line up with
    // the title, and leaving out the outline keeps the shine off the dark rim.
    text_.draw(shine, title, c, size, Rgba{1, 1, 1, 1});
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            // Distance from a line a little above the middle. With the centre at 100 and size 100
            // the line is at 88, so rows 86 to 90 are lit, weighted by the mask's alpha to keep
            // the letter edges smooth.
            const float band = std::fabs(y - (c.y - size * 0.12f));
            if (band < 3 && shine.pixel(x, y).a > 0) canvas.blend(x, y, Rgba{1, 1, 1, 0.35f}, shine.pixel(x, y).a);
        }
    return canvas;
}

}  // namespace assetpack
