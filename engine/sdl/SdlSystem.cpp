/*
 * Starts the SDL libraries one by one, noting each success in its own flag, so that the destructor
 * shuts down just what came up.
 */
#include "engine/sdl/SdlSystem.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <string>

#include "engine/sdl/BackendError.h"

namespace engine {

SdlSystem::SdlSystem() : SdlSystem(Parts{}) {}

SdlSystem::SdlSystem(Parts parts) {
    // SDL_Init(0) starts no subsystem: enough for surfaces, files and the
    // software renderer.
    if (!start(core_, SDL_Init(0) == 0, "SDL")) return;
    if (parts.video) start(video_, SDL_InitSubSystem(SDL_INIT_VIDEO) == 0, "SDL video");
    if (parts.audio) start(audio_, SDL_InitSubSystem(SDL_INIT_AUDIO) == 0, "SDL audio");
    // IMG_Init returns the formats it has ready, so the PNG bit itself is tested.
    start(image_, (IMG_Init(IMG_INIT_PNG) & IMG_INIT_PNG) != 0, "SDL_image PNG support");
    start(fonts_, TTF_Init() == 0, "SDL_ttf");
}

SdlSystem::~SdlSystem() {
    if (fonts_) TTF_Quit();
    if (image_) IMG_Quit();
    if (audio_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
    if (video_) SDL_QuitSubSystem(SDL_INIT_VIDEO);
    if (core_) SDL_Quit();
}

// The part's init call has already run as the argument. A failure clears ok_ for good, but only a
// failed core stops the constructor.
bool SdlSystem::start(bool& flag, bool started, const char* part) {
    flag = started;
    if (!started) {
        ok_ = false;
        reportBackendError(std::string(part) + " cannot start: " + sdlReason());
    }
    return started;
}

}  // namespace engine
