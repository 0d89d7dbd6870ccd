#pragma once
// Read access to a generated asset pack for the tests: its manifest, and its
// pictures decoded through SDL2_image into plain RGBA bytes. Pictures are
// decoded once and cached; a file that will not decode throws
// std::runtime_error naming it.

#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace packtest {

struct ManifestEntry {
    std::string kind;  // picture, sound, particles, font
    int width = 0;
    int height = 0;
    double seconds = 0;
};

struct Picture {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;  // row-major R, G, B, A

    std::uint8_t alpha(int x, int y) const { return rgba[(static_cast<size_t>(y) * width + x) * 4 + 3]; }
    const std::uint8_t* at(int x, int y) const { return &rgba[(static_cast<size_t>(y) * width + x) * 4]; }
};

class PackFiles {
public:
    // The pack the build generated.
    static PackFiles& built();

    explicit PackFiles(std::filesystem::path folder);

    const std::filesystem::path& folder() const { return folder_; }
    std::filesystem::path file(const std::string& name) const { return folder_ / name; }
    // Throws when manifest.txt is missing; a malformed line throws naming it.
    const std::map<std::string, ManifestEntry>& manifest();
    const Picture& picture(const std::string& name);

private:
    std::filesystem::path folder_;
    std::map<std::string, ManifestEntry> manifest_;
    bool manifestRead_ = false;
    std::map<std::string, Picture> pictures_;
};

}  // namespace packtest
