/*
 * Starts SDL with chosen parts and checks which came up, what was reported and that nothing stays
 * initialised. One test asks for no parts, the other for video with a driver that does not exist.
 */
#include "engine/sdl/SdlSystem.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "SdlTestFolder.h"

namespace {

using sdltest::errorLines;

TEST(SdlSystemTest, HeadlessStartsNoVideoAndNoAudio) {
    engine::Engine engine;
    const engine::SdlSystem sdl;
    EXPECT_TRUE(sdl.ok());
    EXPECT_FALSE(sdl.hasVideo());
    EXPECT_FALSE(sdl.hasAudio());
    EXPECT_EQ(SDL_WasInit(SDL_INIT_VIDEO | SDL_INIT_AUDIO), 0u);
    EXPECT_TRUE(errorLines(engine).empty());
}

TEST(SdlSystemTest, PartThatCannotStartIsReportedAndTheRestWorks) {
    engine::Engine engine;
    const char* before = std::getenv("SDL_VIDEODRIVER");
    // Copied before setenv, which may invalidate the text that getenv points to.
    const std::string saved = before ? before : "";
    setenv("SDL_VIDEODRIVER", "no such driver", 1);
    {
        engine::SdlSystem::Parts parts;
        parts.video = true;
        const engine::SdlSystem sdl(parts);
        // These are non-fatal checks, so a failure still reaches the code that restores the
        // variable.
        EXPECT_FALSE(sdl.ok());
        EXPECT_FALSE(sdl.hasVideo());
        EXPECT_TRUE(sdltest::oneErrorNaming(engine, "video"));
        // Fonts and pictures still work headless.
        sdltest::TempFolder folder;
        sdltest::copyFont(folder, "font.ttf");
        engine::SdlAssetMetrics metrics(folder.path());
        EXPECT_GT(metrics.textSize("Still here", "font.ttf", 12).width, 0);
    }
    if (before) {
        setenv("SDL_VIDEODRIVER", saved.c_str(), 1);
    } else {
        unsetenv("SDL_VIDEODRIVER");
    }
    // The SdlSystem went out of scope above, so its shutdown must have released every SDL
    // subsystem, even after a failed start.
    EXPECT_EQ(SDL_WasInit(SDL_INIT_EVERYTHING), 0u);
}

}  // namespace
