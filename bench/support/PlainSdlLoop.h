#pragma once
// The yardstick for the frame benchmark: the same draws as our scene made,
// replayed straight on a plain SDL software renderer drawing into a memory
// surface, with none of our engine in between. It keeps its own textures
// (loaded once, pictures with SDL_image and texts with SDL_ttf, blended and
// nearest-pixel like the headless renderer), so a replayed frame costs what
// SDL costs: clear, then one SDL_RenderGeometry call a visible quad, the
// quad flipped into SDL's y-down space and split into the same two triangles.
//
// Needs SDL, SDL_image and SDL_ttf started (a GameSession's SdlSystem) for
// its whole life. Files are named as the scene names them, relative to the
// pack folder.

#include <SDL.h>
#include <SDL_ttf.h>

#include <filesystem>
#include <map>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "bench/support/RecordingBackend.h"
#include "engine/core/Geometry.h"
#include "engine/sdl/SdlHandles.h"

namespace bench {

class PlainSdlLoop {
public:
    PlainSdlLoop(std::filesystem::path packFolder, engine::Size window);

    // Empty when the loop can draw; otherwise what is missing.
    const std::string& error() const { return error_; }

    // Takes the frames to replay, loading every texture they need now.
    void load(const std::vector<RecordedFrame>& frames);
    size_t frameCount() const { return frames_.size(); }
    // Draws frame i of those loaded and waits for SDL to finish it.
    void drawFrame(size_t i);
    // The same, but a run of quads of one texture (or of fills) in a row goes
    // to SDL as one SDL_RenderGeometry call: what batching would give.
    void drawFrameBatched(size_t i);
    int lastDrawCalls() const { return lastDrawCalls_; }
    SDL_Renderer* renderer() const { return renderer_.get(); }
    bool savePng(const std::string& path) const;
    // The target's pixels, RGBA, row by row from the top.
    std::vector<Uint32> pixels() const;

private:
    struct Draw {
        SDL_Texture* texture;  // null: a filled quad
        engine::Quad quad;
        SDL_Color colour;
    };
    struct Frame {
        float height = 0;  // window points, for the flip
        std::vector<Draw> draws;
    };

    SDL_Texture* texture(const RecordedCall& call);
    SDL_Texture* pictureTexture(const std::string& file);
    SDL_Texture* textTexture(const std::string& text, const std::string& font, float size);
    SDL_Texture* keep(const std::string& key, engine::SdlPtr<SDL_Surface> surface);

    std::filesystem::path folder_;
    std::string error_;
    engine::SdlPtr<SDL_Surface> target_;
    engine::SdlPtr<SDL_Renderer> renderer_;
    std::map<std::pair<std::string, int>, engine::SdlPtr<TTF_Font>> fonts_;
    std::unordered_map<std::string, engine::SdlPtr<SDL_Texture>> textures_;
    std::vector<Frame> frames_;
    int lastDrawCalls_ = 0;
    std::vector<SDL_Vertex> batchVertices_;
    std::vector<int> batchIndices_;
};

}  // namespace bench

namespace bench {
// What a renderer has drawn so far, RGBA, row by row from the top; empty when
// SDL cannot read it back.
std::vector<Uint32> readPixels(SDL_Renderer* renderer);
}  // namespace bench
