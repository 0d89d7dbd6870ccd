/*
 * Converts the canvas to bytes, wraps them in an SDL surface and lets SDL2_image write that out.
 */
#include "PngFile.h"

#include <SDL.h>
#include <SDL_image.h>

#include <stdexcept>

namespace assetpack {

void PngFile::save(const Canvas& canvas, const std::filesystem::path& file) {
    std::vector<std::uint8_t> bytes = canvas.toBytes();
    // The surface borrows `bytes` without copying, so the vector must outlive it. Rows are packed
    // at 4 bytes a pixel.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(bytes.data(), canvas.width(), canvas.height(), 32,
                                                              canvas.width() * 4, SDL_PIXELFORMAT_RGBA32);
    if (surface == nullptr) throw std::runtime_error("cannot make a surface for '" + file.string() + "': " + SDL_GetError());
    const int result = IMG_SavePNG(surface, file.string().c_str());
    // Freed before the result is tested, so the throw does not leak it.
    SDL_FreeSurface(surface);
    if (result != 0) throw std::runtime_error("cannot write '" + file.string() + "': " + IMG_GetError());
}

}  // namespace assetpack
