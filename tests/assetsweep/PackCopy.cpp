/*
 * Fills a folder with links in the order of the file list, and at the changed name writes garbage
 * or nothing instead. The garbage is computed from the name alone, so a corrupt run can be
 * repeated exactly.
 */
#include "tests/assetsweep/PackCopy.h"

#include <cstdint>
#include <fstream>
#include <system_error>

namespace assetsweep {

const char* changeName(Change change) { return change == Change::Missing ? "missing" : "corrupt"; }

std::string garbageFor(const std::string& name) {
    // No picture, sound, font or XML starts like this.
    std::string bytes = "\x01\x02 this is not an asset: " + name + "\n";
    // An FNV-1a hash of the name seeds a xorshift generator, whose low bytes follow the readable
    // first line.
    std::uint32_t state = 2166136261u;
    for (unsigned char c : name) state = (state ^ c) * 16777619u;
    for (int i = 0; i < 700; ++i) {
        state ^= state << 13;
        state ^= state >> 17;
        state ^= state << 5;
        bytes += static_cast<char>(state & 0xff);
    }
    return bytes;
}

bool makePackCopy(const std::filesystem::path& pack, const std::vector<PackFile>& files,
                  const std::filesystem::path& copy, const std::string& changed, Change change, std::string& error) {
    std::error_code ec;
    std::filesystem::remove_all(copy, ec);
    std::filesystem::create_directories(copy, ec);
    if (ec) {
        error = "cannot make " + copy.string() + ": " + ec.message();
        return false;
    }
    // A relative link target is looked up from the link's own folder, so the pack's path must be
    // absolute.
    const std::filesystem::path realPack = std::filesystem::absolute(pack);
    for (const PackFile& file : files) {
        const std::filesystem::path target = copy / file.name;
        std::filesystem::create_directories(target.parent_path(), ec);
        // This comes before any link is made, because writing through a link would overwrite the
        // real pack.
        if (file.name == changed) {
            if (change == Change::Corrupt) std::ofstream(target, std::ios::binary) << garbageFor(file.name);
            continue;
        }
        std::filesystem::create_symlink(realPack / file.name, target, ec);
        if (ec) {
            error = "cannot link " + target.string() + ": " + ec.message();
            return false;
        }
    }
    return true;
}

}  // namespace assetsweep
