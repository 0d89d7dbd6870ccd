/*
 * Turns the manifest's text into a list of kinds and names, all or nothing: the first malformed
 * line ends the reading with its line number in the error, and a manifest that names no file is an
 * error too. The words for the kinds stand in two places that must agree, one for reading and one
 * for printing.
 */
#include "tests/assetsweep/Manifest.h"

#include <fstream>

namespace assetsweep {
namespace {

std::optional<AssetKind> kindOf(const std::string& word) {
    if (word == "picture") return AssetKind::Picture;
    if (word == "sound") return AssetKind::Sound;
    if (word == "particles") return AssetKind::Particles;
    if (word == "font") return AssetKind::Font;
    return std::nullopt;
}

}  // namespace

const char* kindName(AssetKind kind) {
    switch (kind) {
        case AssetKind::Picture: return "picture";
        case AssetKind::Sound: return "sound";
        case AssetKind::Particles: return "particles";
        case AssetKind::Font: return "font";
    }
    return "?";
}

std::optional<std::vector<PackFile>> readManifest(const std::filesystem::path& pack, std::string& error) {
    const std::filesystem::path path = pack / "manifest.txt";
    std::ifstream in(path);
    if (!in) {
        error = "cannot read " + path.string();
        return std::nullopt;
    }
    std::vector<PackFile> files;
    int number = 0;
    for (std::string line; std::getline(in, line);) {
        ++number;
        if (line.empty()) continue;
        // The name lies between the first space-and-quote pair and the next quote: in `sound
        // "a.mp3" x` open is 5 and close is 12, so five characters from index 7 are taken.
        const size_t open = line.find(" \"");
        const size_t close = open == std::string::npos ? open : line.find('"', open + 2);
        const std::optional<AssetKind> kind = open == std::string::npos ? std::nullopt : kindOf(line.substr(0, open));
        if (!kind || close == std::string::npos || close == open + 2) {
            error = path.string() + ":" + std::to_string(number) + ": not KIND \"NAME\" ...: " + line;
            return std::nullopt;
        }
        files.push_back({*kind, line.substr(open + 2, close - open - 2)});
    }
    if (files.empty()) {
        error = path.string() + " lists no file";
        return std::nullopt;
    }
    return files;
}

}  // namespace assetsweep
