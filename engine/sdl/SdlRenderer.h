#pragma once
// Draws the scene graph with an SDL_Renderer, either into a window or, with no
// display at all, into a memory surface (headless runs and screenshots).
//
// Quads arrive in window points, origin bottom-left and y up; they are flipped
// and scaled to the renderer's output pixels using the window size given to
// beginFrame, and drawn as two textured triangles so rotation, skew and
// mirroring come out right. The tint's rgb modulates the picture, its alpha is
// the opacity. Picture textures are kept per file; text textures per (text,
// font, point size), and those not drawn in the last frame are dropped once
// there are many, so changing texts (a countdown) do not pile up.
//
// Pictures and fonts come through the SdlAssetMetrics, which must outlive the
// renderer; a file it could not read draws nothing (it has reported it).
// A window renderer does not own its window, which must outlive it.

#include <SDL.h>

#include <memory>
#include <string>
#include <unordered_map>

#include "engine/core/RenderBackend.h"
#include "engine/sdl/SdlAssetMetrics.h"
#include "engine/sdl/SdlHandles.h"

namespace engine {

class SdlRenderer final : public RenderBackend {
    struct Token {
        explicit Token() = default;
    };

public:
    enum class Acceleration { Hardware, Software };

    // Vsync off. Hardware falls back to software drawing when the system has
    // no accelerated renderer. Null, with an error line, when neither works.
    static std::unique_ptr<SdlRenderer> forWindow(SDL_Window* window, SdlAssetMetrics& metrics,
                                                  Acceleration acceleration = Acceleration::Hardware);
    // Draws into an RGBA surface of the window's size; needs no video subsystem.
    static std::unique_ptr<SdlRenderer> headless(Size window, SdlAssetMetrics& metrics);

    SdlRenderer(Token, SdlAssetMetrics& metrics, SdlPtr<SDL_Surface> target, SdlPtr<SDL_Renderer> renderer,
                bool presents);

    void beginFrame(Size window) override;
    void drawPicture(const std::string& file, const Quad& quad, Color4B tint) override;
    void drawText(const std::string& text, const std::string& fontFile, float fontSize, const Quad& quad,
                  Color4B tint) override;
    void fillQuad(const Quad& quad, Color4B colour) override;
    void endFrame() override;

    // Writes what has been drawn so far, at the output's pixel size. In a
    // window call it before endFrame: presenting hands the picture to the
    // screen and leaves the back buffer undefined. False, with an error line,
    // when the pixels cannot be read or the file cannot be written.
    bool savePng(const std::string& path);

    // Geometry submissions in the last completed frame (benchmarks).
    int drawCalls() const { return lastFrameDrawCalls_; }
    // The output in pixels (the surface's or the window's drawable size).
    Size outputSize() const;
    SDL_Renderer* sdlRenderer() const { return renderer_.get(); }

private:
    struct TextTexture {
        SdlPtr<SDL_Texture> texture;
        long lastFrame = 0;
    };

    SDL_Texture* pictureTexture(const std::string& file);
    SDL_Texture* textTexture(const std::string& text, const std::string& fontFile, float fontSize);
    SdlPtr<SDL_Texture> upload(SDL_Surface* surface);
    void drawQuad(SDL_Texture* texture, const Quad& quad, Color4B tint);
    void forgetStaleTexts();

    SdlAssetMetrics& metrics_;
    // Declared before the textures so that they are destroyed first.
    SdlPtr<SDL_Surface> target_;
    SdlPtr<SDL_Renderer> renderer_;
    bool presents_;
    std::unordered_map<std::string, SdlPtr<SDL_Texture>> pictures_;
    std::unordered_map<std::string, TextTexture> texts_;
    Size window_;
    float scaleX_ = 1.0f;
    float scaleY_ = 1.0f;
    long frame_ = 0;
    int frameDrawCalls_ = 0;
    int lastFrameDrawCalls_ = 0;
};

}  // namespace engine
