// The window path, on SDL's dummy video driver: a real SDL_Window whose
// pixels live in memory, so no display is needed.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cstdlib>

#include "SdlTestFolder.h"
#include "engine/sdl/SdlRenderer.h"

namespace {

using sdltest::errorLines;

// SDL reads SDL_VIDEODRIVER when its video subsystem starts, so the variable is set here, while
// the argument for the sdl member is being worked out. The final 1 replaces a value already in the
// environment.
engine::SdlSystem::Parts videoOnTheDummyDriver() {
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    engine::SdlSystem::Parts parts;
    parts.video = true;
    return parts;
}

class SdlWindowRendererTest : public ::testing::TestWithParam<engine::SdlRenderer::Acceleration> {
protected:
    engine::Engine engine;
    engine::SdlSystem sdl{videoOnTheDummyDriver()};
    sdltest::TempFolder folder;
    engine::SdlAssetMetrics metrics{folder.path()};
    // Declared after sdl, so the video driver is running when the window is created, and the
    // window is destroyed before sdl is.
    engine::SdlPtr<SDL_Window> window{
        SDL_CreateWindow("detective", SDL_WINDOWPOS_UNDEFINED, SDL_WINDOWPOS_UNDEFINED, 40, 30, SDL_WINDOW_HIDDEN)};
};

TEST_P(SdlWindowRendererTest, DrawsIntoTheWindowAndPresents) {
    ASSERT_TRUE(sdl.hasVideo());
    ASSERT_NE(window, nullptr) << SDL_GetError();
    sdltest::writeSolidPicture(folder, "clue.png", 2, 2, {0, 255, 0, 255});
    // A hardware request falls back to software drawing where there is no GPU.
    auto renderer = engine::SdlRenderer::forWindow(window.get(), metrics, GetParam());
    ASSERT_NE(renderer, nullptr);
    EXPECT_EQ(renderer->outputSize(), (engine::Size{40, 30}));

    // The frame has the window's own size, so one scene unit is one pixel.
    renderer->beginFrame({40, 30});
    renderer->drawPicture("clue.png", {{{0, 0}, {10, 0}, {10, 10}, {0, 10}}}, {255, 255, 255, 255});
    const auto shot = folder / "window.png";
    // Read back before endFrame, because SDL does not promise what the back buffer holds once it
    // has been presented.
    ASSERT_TRUE(renderer->savePng(shot.string()));
    renderer->endFrame();
    EXPECT_EQ(renderer->drawCalls(), 1);

    engine::SdlPtr<SDL_Surface> saved(IMG_Load(shot.c_str()));
    ASSERT_NE(saved, nullptr);
    // RGBA32 means the bytes R, G, B, A in memory on either endianness, so index 1 is green.
    engine::SdlPtr<SDL_Surface> pixels(SDL_ConvertSurfaceFormat(saved.get(), SDL_PIXELFORMAT_RGBA32, 0));
    ASSERT_EQ(pixels->w, 40);
    ASSERT_EQ(pixels->h, 30);
    // Rows are stepped by pitch, which may exceed 4 * w. Here y counts down from the top: the
    // square covers scene y 0 to 10, which is rows 20 to 29 of 30, so row 25 is inside it and row
    // 5 is not.
    const auto at = [&](int x, int y) { return static_cast<const Uint8*>(pixels->pixels) + y * pixels->pitch + 4 * x; };
    EXPECT_EQ(at(5, 25)[1], 255);  // green, bottom-left
    EXPECT_EQ(at(5, 5)[1], 0);     // black, top-left
    EXPECT_TRUE(errorLines(engine).empty());
}

INSTANTIATE_TEST_SUITE_P(Acceleration, SdlWindowRendererTest,
                         ::testing::Values(engine::SdlRenderer::Acceleration::Hardware,
                                           engine::SdlRenderer::Acceleration::Software),
                         [](const auto& info) {
                             return info.param == engine::SdlRenderer::Acceleration::Hardware ? "Hardware"
                                                                                               : "Software";
                         });

TEST(SdlWindowRendererStartTest, NoWindowGivesNoRendererAndAnError) {
    engine::Engine engine;
    engine::SdlSystem sdl;
    sdltest::TempFolder folder;
    engine::SdlAssetMetrics metrics(folder.path());
    EXPECT_EQ(engine::SdlRenderer::forWindow(nullptr, metrics), nullptr);
    EXPECT_EQ(errorLines(engine).size(), 1u);
}

}  // namespace
