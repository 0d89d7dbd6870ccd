#pragma once
// Sizes of assets, the only thing about them that the scene graph needs: the
// size of a picture and the extent of a text set in a TrueType font. A back end
// implements this (engine/sdl reads the PNG and TTF files). A missing or
// unreadable file reports one error naming it and measures as zero; the
// implementation caches by file, so each file is read once.

#include <string>

#include "engine/core/Geometry.h"

namespace engine {

class AssetMetrics {
public:
    virtual ~AssetMetrics() = default;
    virtual Size pictureSize(const std::string& file) = 0;
    virtual Size textSize(const std::string& text, const std::string& fontFile, float fontSize) = 0;
    // Raw bytes of a text asset (particle descriptions); false, reported once
    // like a missing picture, when missing.
    virtual bool readText(const std::string& file, std::string& out) = 0;
};

}  // namespace engine
