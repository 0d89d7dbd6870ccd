#include "engine/sdl/SdlAssetMetrics.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/sdl/AssetFile.h"
#include "engine/sdl/BackendError.h"
#include "engine/sdl/TextLines.h"

namespace engine {
namespace {

constexpr unsigned char pngSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};

Uint32 bigEndianAt(const unsigned char* bytes) {
    Uint32 value;
    std::memcpy(&value, bytes, sizeof value);
    return SDL_SwapBE32(value);
}

// A PNG's size stands in its first chunk (IHDR), right after the signature:
// reading 24 bytes spares decoding a whole background just to learn its size.
// Nullopt when the file is not a PNG; an error text when it is a broken one.
std::optional<Size> pngHeaderSize(SDL_RWops* file, std::string& fault) {
    unsigned char header[24];
    const size_t got = SDL_RWread(file, header, 1, sizeof header);
    SDL_RWseek(file, 0, RW_SEEK_SET);
    if (got < sizeof pngSignature || std::memcmp(header, pngSignature, sizeof pngSignature) != 0)
        return std::nullopt;
    const Uint32 width = got == sizeof header ? bigEndianAt(header + 16) : 0;
    const Uint32 height = got == sizeof header ? bigEndianAt(header + 20) : 0;
    if (std::memcmp(header + 12, "IHDR", 4) != 0 || width == 0 || height == 0 ||
        width > 0x7fffffffu || height > 0x7fffffffu) {
        fault = "broken PNG header";
        return Size{};
    }
    return Size{static_cast<float>(width), static_cast<float>(height)};
}

Size decodedSize(SDL_RWops* file, std::string& fault) {
    SdlPtr<SDL_Surface> picture(IMG_Load_RW(file, 0));
    if (!picture) {
        fault = sdlReason();
        return {};
    }
    return {static_cast<float>(picture->w), static_cast<float>(picture->h)};
}

}  // namespace

SdlAssetMetrics::SdlAssetMetrics(std::filesystem::path packFolder) : folder_(std::move(packFolder)) {}

std::string SdlAssetMetrics::pathOf(const std::string& file) const {
    return (folder_ / file).string();
}

int SdlAssetMetrics::pointSize(float fontSize) {
    return std::max(1, static_cast<int>(std::lround(fontSize)));
}

Size SdlAssetMetrics::pictureSize(const std::string& file) {
    if (auto known = pictures_.find(file); known != pictures_.end()) return known->second;
    const Size size = measurePicture(file);
    pictures_.emplace(file, size);
    return size;
}

Size SdlAssetMetrics::measurePicture(const std::string& file) const {
    std::string fault;
    SdlPtr<SDL_RWops> stream = openAssetFile(pathOf(file), fault);
    Size size;
    if (stream) {
        const std::optional<Size> png = pngHeaderSize(stream.get(), fault);
        size = png ? *png : decodedSize(stream.get(), fault);
    }
    if (!fault.empty()) reportBackendError("picture \"" + file + "\" cannot be read: " + fault);
    return size;
}

TTF_Font* SdlAssetMetrics::font(const std::string& fontFile, float fontSize) {
    if (unreadableFonts_.contains(fontFile)) return nullptr;
    const int points = pointSize(fontSize);
    // Only a handful of fonts are ever open, and a label is measured again at
    // every change of its text (the clock, each second): looking along them
    // spares making a key, which would take the heap every time.
    for (const auto& [open, face] : fonts_)
        if (open.second == points && open.first == fontFile) return face.get();
    const auto key = std::make_pair(fontFile, points);
    std::string fault;
    SdlPtr<SDL_RWops> stream = openAssetFile(pathOf(fontFile), fault);
    // SDL_ttf reads the font from the stream for as long as it is open, and closes it.
    SdlPtr<TTF_Font> opened(stream ? TTF_OpenFontRW(stream.release(), 1, key.second) : nullptr);
    if (!opened) {
        if (fault.empty()) fault = sdlReason();
        reportBackendError("font \"" + fontFile + "\" cannot be opened: " + fault);
        unreadableFonts_.insert(fontFile);
        return nullptr;
    }
    return fonts_.emplace(key, std::move(opened)).first->second.get();
}

Size SdlAssetMetrics::textSize(const std::string& text, const std::string& fontFile, float fontSize) {
    TTF_Font* face = font(fontFile, fontSize);
    if (!face) return {};
    if (text.find('\n') == std::string::npos) {
        // One line, as nearly every label is: measured as it stands, with
        // nothing split or copied on the heap.
        int width = 0;
        int height = 0;
        if (TTF_SizeUTF8(face, text.c_str(), &width, &height) != 0) {
            reportBackendError("text \"" + text + "\" cannot be measured in \"" + fontFile + "\": " + sdlReason());
            return {};
        }
        return {static_cast<float>(width), static_cast<float>(height)};
    }
    const std::vector<std::string_view> lines = textLines(text);
    int widest = 0;
    int lineHeight = 0;
    for (std::string_view line : lines) {
        int width = 0;
        if (TTF_SizeUTF8(face, std::string(line).c_str(), &width, &lineHeight) != 0) {
            reportBackendError("text \"" + text + "\" cannot be measured in \"" + fontFile + "\": " + sdlReason());
            return {};
        }
        widest = std::max(widest, width);
    }
    // Each line after the first moves down by the font's line skip, as
    // SDL_ttf sets text that it wraps.
    const int height = static_cast<int>(lines.size() - 1) * TTF_FontLineSkip(face) + lineHeight;
    return {static_cast<float>(widest), static_cast<float>(height)};
}

bool SdlAssetMetrics::readText(const std::string& file, std::string& out) {
    auto known = texts_.find(file);
    if (known == texts_.end()) {
        std::optional<std::string> content;
        std::string fault;
        size_t length = 0;
        SdlPtr<SDL_RWops> stream = openAssetFile(pathOf(file), fault);
        if (void* bytes = stream ? SDL_LoadFile_RW(stream.release(), &length, 1) : nullptr) {
            content.emplace(static_cast<const char*>(bytes), length);
            SDL_free(bytes);
        } else {
            if (fault.empty()) fault = sdlReason();
            reportBackendError("text asset \"" + file + "\" cannot be read: " + fault);
        }
        known = texts_.emplace(file, std::move(content)).first;
    }
    if (!known->second) return false;
    out = *known->second;
    return true;
}

}  // namespace engine
