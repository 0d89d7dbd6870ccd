#pragma once
// Generates the whole placeholder asset pack into one folder: the UI font,
// every picture, the sounds, the particle descriptions and manifest.txt.
// The font is opened first, so a missing or unreadable font fails before
// anything is written. Any failure throws std::runtime_error naming the file.

#include <filesystem>

#include "PackWriter.h"
#include "TextPainter.h"
#include "UiPainter.h"

namespace assetpack {

class AssetPack {
public:
    // The pack's font is stored under this name, which the game asks for.
    static constexpr const char* fontName = "fonts/Marker Felt.ttf";

    AssetPack(std::filesystem::path folder, std::filesystem::path font);
    void write();

private:
    void writeSounds();
    void writeParticles();
    void writeTitle();
    void writeLevelSelect();
    void writeSearchScenes();
    void writeSearchHud();
    void writeSearchBoards();
    void writeEvidence();
    void writeArrest();
    void writeResults();

    std::filesystem::path font_;
    TextPainter text_;
    UiPainter ui_;
    PackWriter pack_;
};

}  // namespace assetpack
