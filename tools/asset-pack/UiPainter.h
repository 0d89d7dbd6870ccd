#pragma once
// Draws the menus' and HUD's pieces: round buttons with a glyph, text
// plates, level badges, the search bar and its icons, the boards' dark
// backdrops and the title lettering. Each call returns a fresh picture; the
// painter only borrows the text painter, which must outlive it.

#include <functional>
#include <string>

#include "Canvas.h"
#include "TextPainter.h"

namespace assetpack {

class UiPainter {
public:
    using GlyphMaker = std::function<Shape(Vec2 centre, float reach)>;

    explicit UiPainter(TextPainter& text) : text_(text) {}

    Canvas roundButton(int size, const Rgba& face, const GlyphMaker& glyph) const;
    // A framed sign of `width` x `height` with `label` set as large as fits.
    Canvas plate(int width, int height, const std::string& label, const Rgba& face) const;
    Canvas levelButton(int size, int level) const;
    Canvas musicToggle(int size, bool on) const;
    Canvas searchBar(int width, int height) const;
    Canvas hintSticker(int size) const;
    Canvas goldStar(int size) const;
    Canvas starPlaque(int size) const;
    // A window-sized dim veil with a framed panel of `panelWidth` x `panelHeight` in the middle.
    Canvas boardBackdrop(int panelWidth, int panelHeight, const Rgba& tint) const;
    Canvas titleLettering(int width, int height, const std::string& title) const;

private:
    void shadow(Canvas& canvas, const Shape& shape, Vec2 offset, float opacity) const;

    TextPainter& text_;
};

}  // namespace assetpack
