/*
 * Reads a pack folder lazily: the manifest is parsed on the first request and each picture is
 * decoded on its first use, then both are served from maps. The tests share one instance through
 * built(), so work done by one test is reused by the next in the same process. Failures surface as
 * exceptions, not empty results.
 */
#include "PackFiles.h"

#include <SDL.h>
#include <SDL_image.h>

#include <fstream>
#include <regex>
#include <stdexcept>
#include <utility>

namespace packtest {

PackFiles& PackFiles::built() {
    static PackFiles pack(DETECTIVE_TEST_ASSET_DIR);
    return pack;
}

PackFiles::PackFiles(std::filesystem::path folder) : folder_(std::move(folder)) {}

const std::map<std::string, ManifestEntry>& PackFiles::manifest() {
    if (manifestRead_) return manifest_;
    std::ifstream in(file("manifest.txt"));
    if (!in) throw std::runtime_error("no manifest.txt in " + folder_.string());
    // The line picture "Jail.png" 1024x768 gives the kind in group 1, the name in 2 and the size
    // in 3 and 4. Seconds land in 5 and need a decimal point.
    static const std::regex line(R"re(^(picture|sound|particles|font) "([^"]+)"(?: (\d+)x(\d+)| (\d+\.\d+)s)?$)re");
    std::string text;
    while (std::getline(in, text)) {
        std::smatch m;
        if (!std::regex_match(text, m, line)) throw std::runtime_error("bad manifest line: " + text);
        ManifestEntry entry{m[1], 0, 0, 0};
        if (m[3].matched) entry.width = std::stoi(m[3]), entry.height = std::stoi(m[4]);
        if (m[5].matched) entry.seconds = std::stod(m[5]);
        if (!manifest_.emplace(m[2], entry).second) throw std::runtime_error("manifest names twice: " + std::string(m[2]));
    }
    manifestRead_ = true;
    return manifest_;
}

const Picture& PackFiles::picture(const std::string& name) {
    if (auto it = pictures_.find(name); it != pictures_.end()) return it->second;
    SDL_Surface* loaded = IMG_Load(file(name).string().c_str());
    if (loaded == nullptr) throw std::runtime_error("cannot decode " + name + ": " + IMG_GetError());
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    if (rgba == nullptr) throw std::runtime_error("cannot convert " + name + ": " + SDL_GetError());
    Picture picture{rgba->w, rgba->h, {}};
    picture.rgba.resize(static_cast<size_t>(rgba->w) * rgba->h * 4);
    for (int y = 0; y < rgba->h; ++y) {
        // Rows are copied one at a time because the surface's pitch may be wider than four bytes a
        // pixel.
        const auto* row = static_cast<const std::uint8_t*>(rgba->pixels) + static_cast<size_t>(y) * rgba->pitch;
        std::copy(row, row + rgba->w * 4, picture.rgba.begin() + static_cast<long>(y) * rgba->w * 4);
    }
    SDL_FreeSurface(rgba);
    // Map nodes do not move, so references handed out earlier stay valid as more pictures are
    // added.
    return pictures_.emplace(name, std::move(picture)).first->second;
}

}  // namespace packtest
