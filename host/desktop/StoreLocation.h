#pragma once
// Where a window-mode game keeps its store file when --store is not given:
// $XDG_DATA_HOME/detective/store, or ~/.local/share/detective/store when
// XDG_DATA_HOME is unset, empty or relative (the XDG rule: such a value is
// ignored). The environment's values are passed in, so this is a pure
// function; nullopt when neither gives a place (no HOME either).

#include <filesystem>
#include <optional>
#include <string>

namespace host {

std::optional<std::filesystem::path> defaultStoreFile(const char* xdgDataHome, const char* home);

// Makes the store file's folder (and its parents) when missing; the reason in
// `why` when it cannot.
bool makeStoreFolder(const std::filesystem::path& storeFile, std::string& why);

}  // namespace host
