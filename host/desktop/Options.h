#pragma once
// The detective program's command line. parseOptions reads the words after the
// program name and either gives the options or names the first thing wrong;
// nothing is opened or checked on disk here (Program does that).
//
// Each option may be given once, as "--name VALUE" or "--name=VALUE". A
// script belongs to a headless run and a headless run needs a script, so
// --script without --headless (and the reverse) is refused rather than
// guessed at.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Geometry.h"

namespace host {

// Either side of a window may be at most this many pixels.
inline constexpr int maxWindowSide = 16384;

struct Options {
    bool help = false;
    bool version = false;
    bool headless = false;
    bool trace = false;                // window mode: print the trace to standard output
    std::string script;                // "-" reads standard input
    std::optional<std::string> assets; // unset: the pack built with the program
    engine::Size window{1024, 768};
    std::optional<std::string> store;  // unset: the mode's default
};

struct ParsedOptions {
    std::optional<Options> options;
    std::string error;  // set when options is not
};

ParsedOptions parseOptions(const std::vector<std::string>& args);

// "WxH", each side a whole number 1..maxWindowSide; nullopt otherwise.
std::optional<engine::Size> parseWindowSize(std::string_view text);

// The --help text; names the default asset folder.
std::string helpText(const std::string& defaultAssets);
// "detective VERSION".
std::string versionText();

}  // namespace host
