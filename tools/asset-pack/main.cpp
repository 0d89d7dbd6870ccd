// asset-pack: writes the game's placeholder asset pack.
//   asset-pack <pack folder> <TrueType font>
// Exits 0 when every file and the manifest are written; otherwise prints what
// went wrong, naming the file, and exits 1 (2 for a bad command line).

#include <cstdio>
#include <exception>

#include "AssetPack.h"

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s <pack folder> <TrueType font>\n", argc > 0 ? argv[0] : "asset-pack");
        return 2;
    }
    try {
        assetpack::AssetPack pack(argv[1], argv[2]);
        pack.write();
    } catch (const std::exception& e) {
        std::fprintf(stderr, "asset-pack: %s\n", e.what());
        return 1;
    }
    return 0;
}
