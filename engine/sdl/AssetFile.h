#pragma once
// Opens an asset file for one of SDL's loaders, and says plainly why when it
// cannot be opened ("no such file", "is a folder") instead of leaving the
// loader to report a null stream.

#include <SDL.h>

#include <string>

#include "engine/sdl/SdlHandles.h"

namespace engine {

// Null when the file cannot be opened; fault then holds the reason.
SdlPtr<SDL_RWops> openAssetFile(const std::string& path, std::string& fault);

}  // namespace engine
