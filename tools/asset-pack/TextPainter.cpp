/*
 * Renders a string through SDL_ttf as white glyphs and uses only their alpha as a mask, through
 * which a Paint is blended onto the canvas. Fonts are opened once per size and kept in a map
 * shared by measuring and drawing. The outline width is state on those shared fonts, so stamp sets
 * it and puts it back around a render.
 */
#include "TextPainter.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <memory>
#include <stdexcept>
#include <utility>

namespace assetpack {

namespace {

struct SurfaceFree {
    void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};
using SurfacePtr = std::unique_ptr<SDL_Surface, SurfaceFree>;

}  // namespace

TextPainter::TextPainter(std::string fontFile) : fontFile_(std::move(fontFile)) {
    if (TTF_Init() != 0) throw std::runtime_error(std::string("cannot start SDL_ttf: ") + TTF_GetError());
    try {
        // Opens one size straight away so that a bad font file fails here. The destructor does not
        // run when a constructor throws, so TTF_Quit has to be called by hand.
        font(48);
    } catch (...) {
        TTF_Quit();
        throw;
    }
}

TextPainter::~TextPainter() {
    // Fonts must be closed before TTF_Quit shuts the library down.
    for (auto& [size, f] : fonts_) TTF_CloseFont(f);
    TTF_Quit();
}

TTF_Font* TextPainter::font(int size) {
    if (auto it = fonts_.find(size); it != fonts_.end()) return it->second;
    TTF_Font* f = TTF_OpenFont(fontFile_.c_str(), size);
    if (f == nullptr) throw std::runtime_error("cannot open font '" + fontFile_ + "': " + TTF_GetError());
    fonts_.emplace(size, f);
    return f;
}

int TextPainter::fittingSize(const std::string& text, int maxSize, float maxWidth) {
    // Tries sizes downwards one point at a time, leaving each opened size in the cache. If nothing
    // above 6 fits, the answer is 6 even when the text is still too wide.
    for (int size = maxSize; size > 6; --size) {
        int w = 0, h = 0;
        if (TTF_SizeUTF8(font(size), text.c_str(), &w, &h) == 0 && static_cast<float>(w) <= maxWidth) return size;
    }
    return 6;
}

void TextPainter::draw(Canvas& canvas, const std::string& text, Vec2 centre, int size, const Paint& fill,
                       const Rgba& outline, int outlineWidth) {
    if (outlineWidth > 0) stamp(canvas, text, centre, size, outlineWidth, Paint(outline));
    stamp(canvas, text, centre, size, 0, fill);
}

void TextPainter::stamp(Canvas& canvas, const std::string& text, Vec2 centre, int size, int outlineWidth,
                        const Paint& paint) {
    TTF_Font* f = font(size);
    TTF_SetFontOutline(f, outlineWidth);
    SurfacePtr rendered(TTF_RenderUTF8_Blended(f, text.c_str(), SDL_Color{255, 255, 255, 255}));
    // Reset before the error check, so that even a failed render leaves the cached font plain for
    // fittingSize.
    TTF_SetFontOutline(f, 0);
    if (!rendered) throw std::runtime_error("cannot set '" + text + "' in font '" + fontFile_ + "': " + TTF_GetError());
    // RGBA32 fixes the byte order in memory on any platform, which is why alphaAt can read alpha
    // at offset 3.
    SurfacePtr mask(SDL_ConvertSurfaceFormat(rendered.get(), SDL_PIXELFORMAT_RGBA32, 0));
    if (!mask) throw std::runtime_error(std::string("cannot convert text surface: ") + SDL_GetError());

    const auto* bytes = static_cast<const std::uint8_t*>(mask->pixels);
    const auto alphaAt = [&](int x, int y) { return bytes[y * mask->pitch + x * 4 + 3]; };
    // The ink box starts inside out; right stays -1 if no pixel has alpha.
    int left = mask->w, right = -1, top = mask->h, bottom = -1;
    for (int y = 0; y < mask->h; ++y)
        for (int x = 0; x < mask->w; ++x)
            if (alphaAt(x, y) != 0) {
                left = std::min(left, x), right = std::max(right, x);
                top = std::min(top, y), bottom = std::max(bottom, y);
            }
    if (right < 0) return;  // blanks only
    // With ink in columns 3 to 12 and a centre of 100, ox is 100 - 8 = 92, so the ink covers
    // pixels 95 to 104, evenly about 100.
    const int ox = static_cast<int>(std::lround(centre.x - (left + right + 1) / 2.0f));
    const int oy = static_cast<int>(std::lround(centre.y - (top + bottom + 1) / 2.0f));
    for (int y = top; y <= bottom; ++y)
        for (int x = left; x <= right; ++x) {
            const std::uint8_t a = alphaAt(x, y);
            if (a == 0) continue;
            const Vec2 at{static_cast<float>(ox + x) + 0.5f, static_cast<float>(oy + y) + 0.5f};
            canvas.blend(ox + x, oy + y, paint.at(at), a / 255.0f);
        }
}

}  // namespace assetpack
