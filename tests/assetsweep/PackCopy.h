#pragma once
// A copy of the asset pack with one file changed: every other file is a
// symbolic link to the real pack (cheap, and the real pack is never written),
// the changed one is left out or replaced by garbage bytes.

#include <filesystem>
#include <string>
#include <vector>

#include "tests/assetsweep/Manifest.h"

namespace assetsweep {

enum class Change { Missing, Corrupt };

const char* changeName(Change change);

// Bytes no asset reader takes for its format, the same for the same name.
std::string garbageFor(const std::string& name);

// Makes `copy` afresh (removing what was there). False with `error` set when
// the folder cannot be made.
bool makePackCopy(const std::filesystem::path& pack, const std::vector<PackFile>& files,
                  const std::filesystem::path& copy, const std::string& changed, Change change, std::string& error);

}  // namespace assetsweep
