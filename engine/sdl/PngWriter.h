#pragma once
// Writes RGBA pixels to a PNG file quickly: libpng at compression level 1
// with no row filters. Screenshots are taken often (tests, demos, bug
// reports) and read rarely, so speed beats file size here (a 1024x768 frame:
// about 15 ms instead of about 100 ms at zlib's default, a third larger).

#include <cstdint>
#include <string>

namespace engine {

// `rows` holds `height` rows of `width` RGBA pixels, `pitch` bytes apart.
// False, with the reason in `error`, when the file cannot be written.
bool writePng(const std::string& path, const std::uint8_t* rows, int width, int height, int pitch,
              std::string* error);

}  // namespace engine
