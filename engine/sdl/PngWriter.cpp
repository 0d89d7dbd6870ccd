/*
 * Encodes 8-bit RGBA rows into a PNG file. writePng() owns the file and the message buffer, while
 * writeRows() makes the libpng calls. An error there goes through onPngError() back to the setjmp,
 * so writeRows() returns false with the reason left in WriteState.
 */
#include "engine/sdl/PngWriter.h"

#include <png.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

namespace engine {
namespace {

// libpng reports through longjmp; the message is kept for the caller.
struct WriteState {
    char message[256] = "";
};

void onPngError(png_structp png, png_const_charp text) {
    auto* state = static_cast<WriteState*>(png_get_error_ptr(png));
    std::snprintf(state->message, sizeof state->message, "%s", text);
    png_longjmp(png, 1);
}

void onPngWarning(png_structp, png_const_charp) {}

// Kept free of C++ objects with destructors: libpng's errors jump out of it.
bool writeRows(std::FILE* file, const std::uint8_t* rows, int width, int height, int pitch, WriteState& state) {
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, &state, onPngError, onPngWarning);
    if (!png) return false;
    png_infop info = png_create_info_struct(png);
    // Later libpng errors land here with setjmp non-zero, so it must come before the calls that
    // write.
    if (!info || setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        return false;
    }
    png_init_io(png, file);
    // Level 1 and no row filter trade a larger file for faster encoding.
    png_set_compression_level(png, 1);
    png_set_filter(png, PNG_FILTER_TYPE_BASE, PNG_FILTER_NONE);
    png_set_IHDR(png, info, static_cast<png_uint_32>(width), static_cast<png_uint_32>(height), 8,
                 PNG_COLOR_TYPE_RGB_ALPHA, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    // pitch is the bytes from one row to the next; widening y first keeps the offset of a large
    // picture from overflowing int.
    for (int y = 0; y < height; ++y) png_write_row(png, rows + static_cast<std::ptrdiff_t>(y) * pitch);
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    return true;
}

}  // namespace

bool writePng(const std::string& path, const std::uint8_t* rows, int width, int height, int pitch,
              std::string* error) {
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (!file) {
        if (error) *error = std::strerror(errno);
        return false;
    }
    WriteState state;
    bool written = writeRows(file, rows, width, height, pitch, state);
    // Closing flushes buffered data, so a full disk may show only here. fclose comes first in the
    // test so that it runs even after a failed write, whose own message is kept.
    if (std::fclose(file) != 0 && written) {
        written = false;
        std::snprintf(state.message, sizeof state.message, "%s", std::strerror(errno));
    }
    if (!written) {
        if (error) *error = state.message[0] ? state.message : "cannot encode the picture";
        std::remove(path.c_str());  // no half-written picture left behind
    }
    return written;
}

}  // namespace engine
