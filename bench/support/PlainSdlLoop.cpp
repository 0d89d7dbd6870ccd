/*
 * Replays recorded draw calls through SDL's software renderer, either one quad a call or with
 * neighbouring quads merged. load turns each recorded call into a Draw holding a ready texture, so
 * that file reading, text setting and texture making stay out of the drawing methods. Textures and
 * fonts are cached by key, failures included, and the frames only borrow the texture pointers. The
 * drawing methods flush before they return, so the pixels can then be read back or saved.
 */
#include "bench/support/PlainSdlLoop.h"

#include <SDL_image.h>

#include <algorithm>
#include <cmath>

namespace bench {
namespace {

// As SdlRenderer: corners bottom-left, bottom-right, top-right, top-left, the
// picture's top row at the top corners, split along the same diagonal.
constexpr SDL_FPoint kTextureCorner[4] = {{0, 1}, {1, 1}, {1, 0}, {0, 0}};
// Top-left, bottom-left, bottom-right, then top-left, bottom-right, top-right: the shared edge
// runs from top-left to bottom-right.
constexpr int kTriangles[6] = {3, 0, 1, 3, 1, 2};

}  // namespace

// The renderer draws into target_, so the surface must outlive it. The members are declared as
// surface, renderer, textures, and so are destroyed in the reverse order.
PlainSdlLoop::PlainSdlLoop(std::filesystem::path packFolder, engine::Size window) : folder_(std::move(packFolder)) {
    target_.reset(SDL_CreateRGBSurfaceWithFormat(0, static_cast<int>(window.width), static_cast<int>(window.height),
                                                 32, SDL_PIXELFORMAT_RGBA32));
    if (target_) renderer_.reset(SDL_CreateSoftwareRenderer(target_.get()));
    if (!renderer_) {
        error_ = std::string("no software renderer: ") + SDL_GetError();
        return;
    }
    // Quads without a texture take the renderer's blend mode; textured ones take their texture's,
    // set in keep.
    SDL_SetRenderDrawBlendMode(renderer_.get(), SDL_BLENDMODE_BLEND);
}

// Replaces the frames but keeps the cached textures, so loading again reuses them. Draws that
// would show nothing are dropped here and cost nothing in the replay.
void PlainSdlLoop::load(const std::vector<RecordedFrame>& frames) {
    frames_.clear();
    for (const RecordedFrame& recorded : frames) {
        Frame frame;
        frame.height = recorded.window.height;
        for (const RecordedCall& call : recorded.calls) {
            if (call.tint.a == 0) continue;  // nothing to see
            SDL_Texture* tex = texture(call);
            // A null texture is normal for a fill, so only pictures and texts are dropped for it.
            if (call.kind != RecordedCall::Kind::Fill && !tex) continue;  // unreadable: SdlRenderer skips it too
            frame.draws.push_back({tex, call.quad, {call.tint.r, call.tint.g, call.tint.b, call.tint.a}});
        }
        frames_.push_back(std::move(frame));
    }
}

// There is no range check: i must be below frameCount().
void PlainSdlLoop::drawFrame(size_t i) {
    const Frame& frame = frames_[i];
    SDL_Renderer* r = renderer_.get();
    SDL_SetRenderDrawColor(r, 0, 0, 0, 255);
    SDL_RenderClear(r);
    int calls = 0;
    for (const Draw& draw : frame.draws) {
        SDL_Vertex vertices[4];
        for (int k = 0; k < 4; ++k) {
            const engine::Point p = draw.quad.corner[k];
            // Flips y: in a window 768 high, a corner at y 68 lands at 700.
            vertices[k] = {{p.x, frame.height - p.y}, draw.colour, kTextureCorner[k]};
        }
        if (SDL_RenderGeometry(r, draw.texture, vertices, 4, kTriangles, 6) == 0) ++calls;
    }
    // SDL may only have queued the geometry so far; the flush makes the drawing happen inside this
    // call, where a timer around it can see it.
    SDL_RenderFlush(r);
    lastDrawCalls_ = calls;
}

// Merges only neighbours, which keeps the painting order: textures A A B A take three calls, not
// two. The two batch vectors are members so that their memory is reused from call to call.
void PlainSdlLoop::drawFrameBatched(size_t i) {
    const Frame& frame = frames_[i];
    SDL_Renderer* r = renderer_.get();
    SDL_SetRenderDrawColor(r, 0, 0, 0, 255);
    SDL_RenderClear(r);
    int calls = 0;
    for (size_t first = 0; first < frame.draws.size();) {
        SDL_Texture* texture = frame.draws[first].texture;
        batchVertices_.clear();
        batchIndices_.clear();
        size_t next = first;
        // The quad at first always matches its own texture, so each run holds at least one quad
        // and the outer loop moves on.
        for (; next < frame.draws.size() && frame.draws[next].texture == texture; ++next) {
            const Draw& draw = frame.draws[next];
            const int base = static_cast<int>(batchVertices_.size());
            for (int k = 0; k < 4; ++k) {
                const engine::Point p = draw.quad.corner[k];
                batchVertices_.push_back({{p.x, frame.height - p.y}, draw.colour, kTextureCorner[k]});
            }
            // Indices count from the start of the batch: the third quad has base 8 and adds 11, 8,
            // 9, 11, 9, 10.
            for (int index : kTriangles) batchIndices_.push_back(base + index);
        }
        if (SDL_RenderGeometry(r, texture, batchVertices_.data(), static_cast<int>(batchVertices_.size()),
                               batchIndices_.data(), static_cast<int>(batchIndices_.size())) == 0)
            ++calls;
        first = next;
    }
    SDL_RenderFlush(r);
    lastDrawCalls_ = calls;
}

SDL_Texture* PlainSdlLoop::texture(const RecordedCall& call) {
    switch (call.kind) {
        case RecordedCall::Kind::Picture: return pictureTexture(call.file);
        case RecordedCall::Kind::Text: return textTexture(call.file, call.font, call.fontSize);
        case RecordedCall::Kind::Fill: return nullptr;
    }
    return nullptr;
}

// Stores the result even when it is null, so a picture or text that failed is not tried again on
// later lookups. Only the first failure is kept in error_, which can therefore become set during
// load although the renderer itself works.
SDL_Texture* PlainSdlLoop::keep(const std::string& key, engine::SdlPtr<SDL_Surface> surface) {
    engine::SdlPtr<SDL_Texture> made;
    if (surface) made.reset(SDL_CreateTextureFromSurface(renderer_.get(), surface.get()));
    if (made) {
        SDL_SetTextureBlendMode(made.get(), SDL_BLENDMODE_BLEND);
        SDL_SetTextureScaleMode(made.get(), SDL_ScaleModeNearest);
    } else if (error_.empty()) {
        error_ = "cannot make a texture for \"" + key + "\": " + SDL_GetError();
    }
    return textures_.emplace(key, std::move(made)).first->second.get();
}

SDL_Texture* PlainSdlLoop::pictureTexture(const std::string& file) {
    // The prefix keeps a picture apart from a text that happens to read like its file name.
    const std::string key = "picture:" + file;
    if (auto known = textures_.find(key); known != textures_.end()) return known->second.get();
    return keep(key, engine::SdlPtr<SDL_Surface>(IMG_Load((folder_ / file).c_str())));
}

SDL_Texture* PlainSdlLoop::textTexture(const std::string& text, const std::string& font, float size) {
    // SDL_ttf is given whole points here: 23.6 and 24.2 both become 24 and share one texture, and
    // 0.3 is raised to 1.
    const int points = std::max(1, static_cast<int>(std::lround(size)));
    const std::string key = "text:" + text + '\n' + font + '\n' + std::to_string(points);
    if (auto known = textures_.find(key); known != textures_.end()) return known->second.get();
    auto open = fonts_.find({font, points});
    if (open == fonts_.end())
        open = fonts_.emplace(std::make_pair(font, points),
                              engine::SdlPtr<TTF_Font>(TTF_OpenFont((folder_ / font).c_str(), points)))
                   .first;
    engine::SdlPtr<SDL_Surface> set;
    if (open->second) {
        // Set in white, because the vertex colour multiplies the texture and so gives the text its
        // tint.
        const SDL_Color white{255, 255, 255, 255};
        // A wrap width of 0 breaks lines at newlines only.
        set.reset(text.find('\n') == std::string::npos
                      ? TTF_RenderUTF8_Blended(open->second.get(), text.c_str(), white)
                      : TTF_RenderUTF8_Blended_Wrapped(open->second.get(), text.c_str(), white, 0));
    }
    return keep(key, std::move(set));
}

std::vector<Uint32> PlainSdlLoop::pixels() const { return readPixels(renderer_.get()); }

// Saves the surface directly, since the software renderer draws straight into it.
bool PlainSdlLoop::savePng(const std::string& path) const { return IMG_SavePNG(target_.get(), path.c_str()) == 0; }

}  // namespace bench

namespace bench {

// RGBA32 means red, green, blue, alpha in memory order on any machine. If the size cannot be read
// it stays 0 x 0, and the result is empty.
std::vector<Uint32> readPixels(SDL_Renderer* renderer) {
    int width = 0, height = 0;
    SDL_GetRendererOutputSize(renderer, &width, &height);
    std::vector<Uint32> out(static_cast<size_t>(width) * static_cast<size_t>(height));
    if (out.empty() || SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_RGBA32, out.data(), width * 4) != 0)
        return {};
    return out;
}

}  // namespace bench
