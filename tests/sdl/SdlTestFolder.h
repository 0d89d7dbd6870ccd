#pragma once
// Test fixtures for the SDL back end: a fresh engine (so error lines are this
// test's own), SDL started headless, and a temporary asset pack folder that
// the test fills with the files it needs and that is removed afterwards.

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <stdexcept>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Geometry.h"
#include "engine/sdl/SdlAssetMetrics.h"
#include "engine/sdl/SdlHandles.h"
#include "engine/sdl/SdlSystem.h"

namespace sdltest {

inline const char* const systemFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";

// A folder of its own under the system's temporary directory.
class TempFolder {
public:
    TempFolder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "sdl_tests_XXXXXX").string();
        if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot make a temporary folder");
        path_ = pattern;
    }
    ~TempFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::filesystem::path& path() const { return path_; }
    std::filesystem::path operator/(const std::string& name) const { return path_ / name; }

private:
    std::filesystem::path path_;
};

// The colour of each pixel of a generated picture, by column and row (row 0
// at the top, as in the file).
using PixelRule = std::function<engine::Color4B(int x, int y, int width, int height)>;

inline std::vector<std::string> errorLines(engine::Engine& engine) {
    std::vector<std::string> errors;
    for (const std::string& line : engine.trace().lines()) {
        const size_t channel = line.find(' ');
        if (channel != std::string::npos && line.compare(channel + 1, 6, "error ") == 0) errors.push_back(line);
    }
    return errors;
}

// Passes when exactly one error line was written and it names the file.
inline ::testing::AssertionResult oneErrorNaming(engine::Engine& engine, const std::string& name) {
    const std::vector<std::string> errors = errorLines(engine);
    if (errors.size() != 1) {
        auto failure = ::testing::AssertionFailure() << errors.size() << " error lines:";
        for (const std::string& line : errors) failure << "\n  " << line;
        return failure;
    }
    if (errors[0].find(name) == std::string::npos)
        return ::testing::AssertionFailure() << "error line does not name " << name << ": " << errors[0];
    return ::testing::AssertionSuccess();
}

inline std::filesystem::path prepare(const TempFolder& folder, const std::string& name) {
    const std::filesystem::path path = folder / name;
    std::filesystem::create_directories(path.parent_path());
    return path;
}

// A PNG, or a BMP when the name ends in ".bmp".
inline std::filesystem::path writePicture(const TempFolder& folder, const std::string& name, int width, int height,
                                          PixelRule rule) {
    const std::filesystem::path path = prepare(folder, name);
    engine::SdlPtr<SDL_Surface> picture(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32));
    if (!picture) throw std::runtime_error(SDL_GetError());
    for (int y = 0; y < height; ++y) {
        auto* row = static_cast<Uint8*>(picture->pixels) + y * picture->pitch;
        for (int x = 0; x < width; ++x) {
            const engine::Color4B c = rule(x, y, width, height);
            row[4 * x + 0] = c.r;
            row[4 * x + 1] = c.g;
            row[4 * x + 2] = c.b;
            row[4 * x + 3] = c.a;
        }
    }
    // A picture whose rule gives only opaque pixels is saved without an alpha channel.
    const bool opaque = [&] {
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x)
                if (rule(x, y, width, height).a != 255) return false;
        return true;
    }();
    if (opaque) picture.reset(SDL_ConvertSurfaceFormat(picture.get(), SDL_PIXELFORMAT_RGB24, 0));
    const bool bmp = path.extension() == ".bmp";
    if (!picture || (bmp ? SDL_SaveBMP(picture.get(), path.c_str()) : IMG_SavePNG(picture.get(), path.c_str())) != 0)
        throw std::runtime_error(SDL_GetError());
    return path;
}

inline std::filesystem::path writeFile(const TempFolder& folder, const std::string& name, const std::string& bytes) {
    const std::filesystem::path path = prepare(folder, name);
    std::ofstream(path, std::ios::binary) << bytes;
    return path;
}

inline std::filesystem::path copyFont(const TempFolder& folder, const std::string& name) {
    const std::filesystem::path path = prepare(folder, name);
    std::filesystem::copy_file(systemFont, path);
    return path;
}

// Metrics and drawing tests: headless SDL and an empty asset pack.
class SdlTest : public ::testing::Test {
protected:
    // Member order is start-up order: the engine first (it receives the
    // error lines), SDL, then the files and what reads them.
    engine::Engine engine;
    engine::SdlSystem sdl;
    TempFolder folder;
    engine::SdlAssetMetrics metrics{folder.path()};
};

inline std::filesystem::path writeSolidPicture(const TempFolder& folder, const std::string& name, int width,
                                               int height, engine::Color4B colour) {
    return writePicture(folder, name, width, height, [colour](int, int, int, int) { return colour; });
}

}  // namespace sdltest
