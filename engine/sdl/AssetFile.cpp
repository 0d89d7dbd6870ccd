#include "engine/sdl/AssetFile.h"

#include <filesystem>
#include <system_error>

#include "engine/sdl/BackendError.h"

namespace engine {

SdlPtr<SDL_RWops> openAssetFile(const std::string& path, std::string& fault) {
    std::error_code error;
    const std::filesystem::file_status status = std::filesystem::status(path, error);
    // A folder opens for reading on POSIX and only fails on the first read.
    if (std::filesystem::is_directory(status)) {
        fault = "is a folder (" + path + ")";
        return nullptr;
    }
    SdlPtr<SDL_RWops> file(SDL_RWFromFile(path.c_str(), "rb"));
    if (!file) fault = std::filesystem::exists(status) ? sdlReason() : "no such file (" + path + ")";
    return file;
}

}  // namespace engine
