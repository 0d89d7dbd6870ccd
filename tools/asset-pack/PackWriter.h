#pragma once
// Writes the files of the asset pack into one folder and keeps the record of
// what it wrote: `finish` lays down manifest.txt, one line a file, giving a
// picture's pixel size and a sound's length. Any file that cannot be written
// throws std::runtime_error naming it; a pack without its manifest is
// unfinished.

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "Canvas.h"

namespace assetpack {

class PackWriter {
public:
    // Creates `folder` (and its parents) when missing.
    explicit PackWriter(std::filesystem::path folder);

    void picture(const std::string& name, const Canvas& canvas);
    void sound(const std::string& name, const std::vector<std::uint8_t>& mp3, double seconds);
    void particles(const std::string& name, const std::string& xml);
    // Copies a file in as it is; `name` may include a subfolder.
    void font(const std::string& name, const std::filesystem::path& from);
    void finish();

    const std::filesystem::path& folder() const { return folder_; }

private:
    void writeBytes(const std::string& name, const void* data, size_t size);

    std::filesystem::path folder_;
    std::vector<std::string> lines_;
};

}  // namespace assetpack
