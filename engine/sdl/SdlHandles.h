#pragma once
// Owning handles for the SDL objects the back end keeps: each frees its object
// with the matching SDL call. A handle must be gone before the library that
// made it is shut down (SdlSystem outlives every one).

#include <SDL.h>
#include <SDL_mixer.h>
#include <SDL_ttf.h>

#include <memory>

namespace engine {

struct SdlFree {
    void operator()(SDL_Surface* p) const { SDL_FreeSurface(p); }
    void operator()(SDL_Texture* p) const { SDL_DestroyTexture(p); }
    void operator()(SDL_Renderer* p) const { SDL_DestroyRenderer(p); }
    void operator()(SDL_Window* p) const { SDL_DestroyWindow(p); }
    void operator()(SDL_RWops* p) const { SDL_RWclose(p); }
    void operator()(TTF_Font* p) const { TTF_CloseFont(p); }
    void operator()(Mix_Chunk* p) const { Mix_FreeChunk(p); }
    void operator()(Mix_Music* p) const { Mix_FreeMusic(p); }
};

template <typename T>
using SdlPtr = std::unique_ptr<T, SdlFree>;

}  // namespace engine
