#pragma once
// Sets text in one TrueType font onto a canvas through SDL_ttf. The painter
// opens the font when made and throws std::runtime_error naming the file when
// it cannot; it owns its open font sizes and the SDL_ttf initialisation.
// Text is placed by the centre of its ink, not of its line box, so capitals
// sit where they are asked to.

#include <map>
#include <string>

#include "Canvas.h"

struct _TTF_Font;

namespace assetpack {

class TextPainter {
public:
    explicit TextPainter(std::string fontFile);
    ~TextPainter();
    TextPainter(const TextPainter&) = delete;
    TextPainter& operator=(const TextPainter&) = delete;

    // The largest size up to `maxSize` at which `text` is at most `maxWidth` wide.
    int fittingSize(const std::string& text, int maxSize, float maxWidth);

    // Fills the glyphs with `fill`; a positive `outlineWidth` first lays a rim
    // of that many pixels in `outline` around them.
    void draw(Canvas& canvas, const std::string& text, Vec2 centre, int size, const Paint& fill,
              const Rgba& outline = {}, int outlineWidth = 0);

private:
    _TTF_Font* font(int size);
    void stamp(Canvas& canvas, const std::string& text, Vec2 centre, int size, int outlineWidth, const Paint& paint);

    std::string fontFile_;
    std::map<int, _TTF_Font*> fonts_;
};

}  // namespace assetpack
