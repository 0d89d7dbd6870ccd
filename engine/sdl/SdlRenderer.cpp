/*
 * Turns pictures, texts and plain fills into SDL geometry. beginFrame sets the scale and the frame
 * number; the draw calls then take a texture from one of two caches, making it on a miss, and pass
 * it to drawQuad. endFrame presents and prunes the text cache by that frame number, so the calls
 * must come in the order begin, draw, end. A failed load is cached as a null texture, which the
 * draw calls skip.
 */
#include "engine/sdl/SdlRenderer.h"

#include <SDL_image.h>

#include <string_view>
#include <vector>

#include "engine/sdl/AssetFile.h"
#include "engine/sdl/BackendError.h"
#include "engine/sdl/PngWriter.h"
#include "engine/sdl/TextLines.h"

namespace engine {
namespace {

// Text textures kept before the ones not drawn last frame are let go.
constexpr size_t keptTextTextures = 256;

SDL_Color sdlColour(Color4B c) { return {c.r, c.g, c.b, c.a}; }

// The NUL between the parts keeps different requests apart: without it, font "f1" at 2 points and
// font "f" at 12 would both end in "f12" and share a texture.
std::string textKey(const std::string& text, const std::string& fontFile, int points) {
    std::string key = text;
    key += '\0';
    key += fontFile;
    key += '\0';
    key += std::to_string(points);
    return key;
}

// May return null; SDL's last error then comes from the software attempt, which is what forWindow
// reports.
SdlPtr<SDL_Renderer> windowRenderer(SDL_Window* window, SdlRenderer::Acceleration acceleration) {
    if (acceleration == SdlRenderer::Acceleration::Hardware) {
        if (SDL_Renderer* fast = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED))
            return SdlPtr<SDL_Renderer>(fast);
    }
    return SdlPtr<SDL_Renderer>(SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE));
}

}  // namespace

std::unique_ptr<SdlRenderer> SdlRenderer::forWindow(SDL_Window* window, SdlAssetMetrics& metrics,
                                                    Acceleration acceleration) {
    if (!window) {
        reportBackendError("renderer cannot start: no window");
        return nullptr;
    }
    SdlPtr<SDL_Renderer> renderer = windowRenderer(window, acceleration);
    if (!renderer) {
        reportBackendError("renderer cannot start: " + sdlReason());
        return nullptr;
    }
    return std::make_unique<SdlRenderer>(Token{}, metrics, nullptr, std::move(renderer), true);
}

std::unique_ptr<SdlRenderer> SdlRenderer::headless(Size window, SdlAssetMetrics& metrics) {
    // The cast cuts fractions, so a side of 0.9 becomes 0 and is refused below.
    const int width = static_cast<int>(window.width);
    const int height = static_cast<int>(window.height);
    if (width <= 0 || height <= 0) {
        reportBackendError("headless renderer cannot start: window size " + std::to_string(width) + "x" +
                           std::to_string(height));
        return nullptr;
    }
    SdlPtr<SDL_Surface> target(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32));
    // The software renderer draws straight into the surface without owning it, so both handles go
    // to the new object together.
    SdlPtr<SDL_Renderer> renderer(target ? SDL_CreateSoftwareRenderer(target.get()) : nullptr);
    if (!renderer) {
        reportBackendError("headless renderer cannot start: " + sdlReason());
        return nullptr;
    }
    return std::make_unique<SdlRenderer>(Token{}, metrics, std::move(target), std::move(renderer), false);
}

// Token is private to the class, so only the two factories can call this constructor, though
// make_unique needs it public. The renderer must not be null: it is used at once.
SdlRenderer::SdlRenderer(Token, SdlAssetMetrics& metrics, SdlPtr<SDL_Surface> target,
                         SdlPtr<SDL_Renderer> renderer, bool presents)
    : metrics_(metrics), target_(std::move(target)), renderer_(std::move(renderer)), presents_(presents) {
    // Untextured quads (fills, particles, the fade) blend by their alpha too.
    SDL_SetRenderDrawBlendMode(renderer_.get(), SDL_BLENDMODE_BLEND);
    // Until the first beginFrame one window point is one output pixel, matching the initial scales
    // of 1.
    window_ = outputSize();
}

Size SdlRenderer::outputSize() const {
    int width = 0;
    int height = 0;
    SDL_GetRendererOutputSize(renderer_.get(), &width, &height);
    return {static_cast<float>(width), static_cast<float>(height)};
}

void SdlRenderer::beginFrame(Size window) {
    const Size output = outputSize();
    // An empty or negative window size falls back to the output size, which gives a scale of 1.
    // Otherwise a 1024x768 window on a 2048x1536 output gives 2 for both axes.
    window_ = window.width > 0 && window.height > 0 ? window : output;
    scaleX_ = output.width / window_.width;
    scaleY_ = output.height / window_.height;
    // Texts drawn from here on are stamped with this number, so it must change exactly once per
    // frame.
    ++frame_;
    frameDrawCalls_ = 0;
    SDL_SetRenderDrawColor(renderer_.get(), 0, 0, 0, 255);
    SDL_RenderClear(renderer_.get());
}

void SdlRenderer::endFrame() {
    // Saved here because the next beginFrame sets the running count back to 0.
    lastFrameDrawCalls_ = frameDrawCalls_;
    if (presents_) SDL_RenderPresent(renderer_.get());
    // Must run before frame_ moves on, or every text just drawn would count as stale.
    forgetStaleTexts();
}

void SdlRenderer::drawPicture(const std::string& file, const Quad& quad, Color4B tint) {
    // Tested before the lookup, so a fully transparent picture does not even load its file.
    if (tint.a == 0) return;
    if (SDL_Texture* texture = pictureTexture(file)) drawQuad(texture, quad, tint);
}

void SdlRenderer::drawText(const std::string& text, const std::string& fontFile, float fontSize, const Quad& quad,
                           Color4B tint) {
    if (tint.a == 0) return;
    if (SDL_Texture* texture = textTexture(text, fontFile, fontSize)) drawQuad(texture, quad, tint);
}

void SdlRenderer::fillQuad(const Quad& quad, Color4B colour) {
    if (colour.a == 0) return;
    drawQuad(nullptr, quad, colour);
}

void SdlRenderer::drawQuad(SDL_Texture* texture, const Quad& quad, Color4B tint) {
    // Corners come bottom-left, bottom-right, top-right, top-left; the
    // picture's top row (texture v = 0) belongs at the top corners.
    static constexpr SDL_FPoint textureCorner[4] = {{0, 1}, {1, 1}, {1, 0}, {0, 0}};
    // Split along the top-left to bottom-right diagonal: SDL's software
    // renderer then recognises an upright quad as a rectangle and blits it
    // (exact pixels, about ten times faster). Split the other way it goes
    // through SDL 2.26's triangle filler, which samples a pixel off and
    // crashes on a window-sized picture.
    static constexpr int triangles[6] = {3, 0, 1, 3, 1, 2};
    SDL_Vertex vertices[4];
    for (int i = 0; i < 4; ++i) {
        const Point p = quad.corner[i];
        // SDL's y runs down from the top, hence the flip before scaling. With a window height of
        // 768 and a scale of 2, the point (100, 700) lands on pixel (200, 136).
        vertices[i].position = {p.x * scaleX_, (window_.height - p.y) * scaleY_};
        vertices[i].color = sdlColour(tint);
        vertices[i].tex_coord = textureCorner[i];
    }
    if (SDL_RenderGeometry(renderer_.get(), texture, vertices, 4, triangles, 6) == 0) ++frameDrawCalls_;
}

// Looks in the cache first; a null entry counts as found, so a picture that failed is neither
// tried nor reported again. Entries stay as long as the renderer.
SDL_Texture* SdlRenderer::pictureTexture(const std::string& file) {
    if (auto known = pictures_.find(file); known != pictures_.end()) return known->second.get();
    SdlPtr<SDL_Texture> texture;
    // The metrics have reported a picture they could not read; one whose
    // header was fine but whose pixels are broken is reported here.
    const Size size = metrics_.pictureSize(file);
    if (size.width > 0 && size.height > 0) {
        std::string fault;
        SdlPtr<SDL_RWops> stream = openAssetFile(metrics_.pathOf(file), fault);
        // The stream is released into the call, whose 1 tells SDL_image to close it, whether or
        // not the decoding works.
        SdlPtr<SDL_Surface> picture(stream ? IMG_Load_RW(stream.release(), 1) : nullptr);
        if (picture) texture = upload(picture.get());
        if (!texture) {
            if (fault.empty()) fault = sdlReason();
            reportBackendError("picture \"" + file + "\" cannot be drawn: " + fault);
        }
    }
    return pictures_.emplace(file, std::move(texture)).first->second.get();
}

SDL_Texture* SdlRenderer::textTexture(const std::string& text, const std::string& fontFile, float fontSize) {
    // Keyed by the rounded size, as the metrics' fonts are: 23.6 and 24.4 both become 24 and share
    // one texture.
    const std::string key = textKey(text, fontFile, SdlAssetMetrics::pointSize(fontSize));
    auto known = texts_.find(key);
    if (known == texts_.end()) {
        SdlPtr<SDL_Texture> texture;
        TTF_Font* font = metrics_.font(fontFile, fontSize);
        const std::string shown(shownText(text));
        // An unopened font or an empty shown text leaves the texture null without an error line
        // here.
        if (font && !shown.empty()) {
            // White, so that the tint gives the colour. Wrapping at width 0
            // breaks only at the text's own newlines.
            const SDL_Color white{255, 255, 255, 255};
            const bool oneLine = shown.find('\n') == std::string::npos;
            SdlPtr<SDL_Surface> set(oneLine ? TTF_RenderUTF8_Blended(font, shown.c_str(), white)
                                            : TTF_RenderUTF8_Blended_Wrapped(font, shown.c_str(), white, 0));
            if (set) texture = upload(set.get());
            if (!texture)
                reportBackendError("text \"" + text + "\" cannot be drawn in \"" + fontFile + "\": " + sdlReason());
        }
        known = texts_.emplace(key, TextTexture{std::move(texture), 0}).first;
    }
    // Stamped on hits and misses alike; this is what keeps a text through the pruning in endFrame.
    // The returned pointer still belongs to the cache.
    known->second.lastFrame = frame_;
    return known->second.texture.get();
}

// Copies the pixels, so the caller keeps the surface and may free it afterwards. On null, SDL's
// error is left for the caller to report.
SdlPtr<SDL_Texture> SdlRenderer::upload(SDL_Surface* surface) {
    SdlPtr<SDL_Texture> texture(SDL_CreateTextureFromSurface(renderer_.get(), surface));
    if (!texture) return nullptr;
    // Opacity needs blending even for pictures without an alpha channel.
    SDL_SetTextureBlendMode(texture.get(), SDL_BLENDMODE_BLEND);
    // On screen, rotated and scaled sprites look better filtered; headless
    // output stays nearest-pixel so that it is exact and repeatable.
    SDL_SetTextureScaleMode(texture.get(), presents_ ? SDL_ScaleModeLinear : SDL_ScaleModeNearest);
    return texture;
}

void SdlRenderer::forgetStaleTexts() {
    // A limit that starts the pruning, not a cap: at 256 entries stale ones stay, at 257 all stale
    // ones go, and 300 texts drawn in one frame are all kept.
    if (texts_.size() <= keptTextTextures) return;
    std::erase_if(texts_, [this](const auto& entry) { return entry.second.lastFrame != frame_; });
}

bool SdlRenderer::savePng(const std::string& path) {
    const Size size = outputSize();
    SdlPtr<SDL_Surface> shot(SDL_CreateRGBSurfaceWithFormat(0, static_cast<int>(size.width),
                                                            static_cast<int>(size.height), 32, SDL_PIXELFORMAT_RGBA32));
    // A missing surface ends the test before its pixels are touched. Reading in RGBA32 gives the
    // byte order writePng takes, and the surface's own pitch goes to both calls.
    if (!shot || SDL_RenderReadPixels(renderer_.get(), nullptr, SDL_PIXELFORMAT_RGBA32, shot->pixels,
                                      shot->pitch) != 0) {
        reportBackendError("screenshot \"" + path + "\" cannot be written: " + sdlReason());
        return false;
    }
    std::string why;
    if (!writePng(path, static_cast<const std::uint8_t*>(shot->pixels), shot->w, shot->h, shot->pitch, &why)) {
        reportBackendError("screenshot \"" + path + "\" cannot be written: " + why);
        return false;
    }
    return true;
}

}  // namespace engine
