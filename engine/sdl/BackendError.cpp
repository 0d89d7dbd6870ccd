/*
 * Picks the outlet for a fault at each call, and gives SDL's last error as text even when SDL has
 * none.
 */
#include "engine/sdl/BackendError.h"

#include <SDL.h>

#include <cstdio>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"

namespace engine {

void reportBackendError(const std::string& text) {
    if (Engine::hasCurrent()) {
        reportError(text);
    } else {
        std::fprintf(stderr, "error %s\n", text.c_str());
    }
}

std::string sdlReason() {
    const char* reason = SDL_GetError();
    return reason && *reason ? reason : "unknown reason";
}

}  // namespace engine
