#pragma once
// The asset pack's manifest.txt: one file a line, `KIND "NAME" DETAILS`
// (picture, sound, particles, font), NAME relative to the pack folder.

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace assetsweep {

enum class AssetKind { Picture, Sound, Particles, Font };

struct PackFile {
    AssetKind kind = AssetKind::Picture;
    std::string name;
};

// The files in the manifest's order, or nothing with `error` set when the
// manifest cannot be read or a line is not of that form.
std::optional<std::vector<PackFile>> readManifest(const std::filesystem::path& pack, std::string& error);

const char* kindName(AssetKind kind);

}  // namespace assetsweep
