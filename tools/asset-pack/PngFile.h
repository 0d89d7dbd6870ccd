#pragma once
// Writes a canvas as an RGBA PNG through SDL2_image. Throws
// std::runtime_error naming the file when it cannot be written.

#include <filesystem>

#include "Canvas.h"

namespace assetpack {

class PngFile {
public:
    static void save(const Canvas& canvas, const std::filesystem::path& file);
};

}  // namespace assetpack
