/*
 * Picks the default store path from two environment values and makes the folder for it. An
 * unusable data home falls back to the home folder, and failures are returned, not thrown.
 */
#include "host/desktop/StoreLocation.h"

#include <system_error>

namespace host {
namespace {

// Null and "" both fail here, just as a relative path does.
bool isAbsolute(const char* path) { return path && path[0] == '/'; }

}  // namespace

std::optional<std::filesystem::path> defaultStoreFile(const char* xdgDataHome, const char* home) {
    std::filesystem::path data;
    if (isAbsolute(xdgDataHome)) {
        data = xdgDataHome;
    } else if (isAbsolute(home)) {
        data = std::filesystem::path(home) / ".local" / "share";
    } else {
        return std::nullopt;
    }
    return data / "detective" / "store";
}

bool makeStoreFolder(const std::filesystem::path& storeFile, std::string& why) {
    const std::filesystem::path folder = storeFile.parent_path();
    std::error_code error;
    if (std::filesystem::is_directory(folder, error)) return true;
    // Makes missing parents too, and sets `error` afresh, so the result of the check above does
    // not linger.
    std::filesystem::create_directories(folder, error);
    if (error) {
        why = "cannot make the folder " + folder.string() + ": " + error.message();
        return false;
    }
    return true;
}

}  // namespace host
