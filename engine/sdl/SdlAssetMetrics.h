#pragma once
// Sizes of the asset pack's pictures and texts, read with SDL. Files are named
// relative to the pack folder (names may hold blanks: "level 1.png",
// "fonts/Marker Felt.ttf"); an absolute name is used as it is.
//
// Every file is read once: picture sizes, text assets and open fonts (one per
// file and whole point size) are kept for the object's lifetime, and so is a
// failure, so a missing or unreadable file reports exactly one error naming it
// and then measures as zero without touching the disk again. The renderer
// shares the open fonts and the path resolution. Needs SdlSystem alive
// (SDL_ttf started) for as long as this object lives.

#include <SDL_ttf.h>

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <utility>

#include "engine/core/AssetMetrics.h"
#include "engine/sdl/SdlHandles.h"

namespace engine {

class SdlAssetMetrics final : public AssetMetrics {
public:
    explicit SdlAssetMetrics(std::filesystem::path packFolder);

    // Width and height in pixels; a PNG's are read from its header alone.
    Size pictureSize(const std::string& file) override;
    // The extent SDL_ttf gives the text; lines split at '\n', left-aligned.
    Size textSize(const std::string& text, const std::string& fontFile, float fontSize) override;
    bool readText(const std::string& file, std::string& out) override;

    // The file's path on disk.
    std::string pathOf(const std::string& file) const;
    const std::filesystem::path& packFolder() const { return folder_; }

    // The open font at the whole point size nearest fontSize (at least 1), or
    // null when the file cannot be opened (reported once for the file). The
    // font stays owned by this object.
    TTF_Font* font(const std::string& fontFile, float fontSize);
    static int pointSize(float fontSize);

private:
    Size measurePicture(const std::string& file) const;

    std::filesystem::path folder_;
    std::unordered_map<std::string, Size> pictures_;
    std::map<std::pair<std::string, int>, SdlPtr<TTF_Font>> fonts_;
    std::unordered_set<std::string> unreadableFonts_;
    std::unordered_map<std::string, std::optional<std::string>> texts_;
};

}  // namespace engine
