/*
 * Reads a script's leading comment lines and collects the settings they hold for the run. Each
 * line is cut into words by the host's own script splitter, and the scan stops at the first line
 * that is not a comment. The first bad value ends it with an error that carries the line number.
 */
#include "tests/scripts/checker/Directives.h"

#include <charconv>

#include "host/desktop/ScriptWords.h"
#include "tests/scripts/checker/Expectations.h"

namespace scriptcheck {
namespace {

std::optional<int> exitStatus(std::string_view word) {
    int value = -1;
    const auto [end, ec] = std::from_chars(word.data(), word.data() + word.size(), value);
    // The whole word must be used up: "3x" stops at the x and is refused, and 256 is outside the
    // range.
    if (ec != std::errc() || end != word.data() + word.size() || value < 0 || value > 255) return std::nullopt;
    return value;
}

}  // namespace

ParsedDirectives parseDirectives(std::string_view script) {
    ParsedDirectives parsed;
    const std::vector<std::string> lines = splitLines(script);
    for (size_t i = 0; i < lines.size(); ++i) {
        std::string_view line = lines[i];
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        const std::vector<std::string_view> all = host::scriptWords(line);
        if (all.empty()) continue;
        if (all.front().front() != '#') break;  // the first command ends the header
        std::vector<std::string_view> rest = all;
        if (rest.front() == "#") {
            rest.erase(rest.begin());
        } else {
            rest.front().remove_prefix(1);  // "#window 10x10"
        }
        // Exactly a key and a value: "# window 10x10 please" has three words and stays a comment.
        if (rest.size() != 2) continue;
        const std::string where = std::to_string(i + 1) + ": ";
        const std::string value(rest[1]);
        if (rest[0] == "window") {
            parsed.directives.window = value;
        } else if (rest[0] == "exit") {
            const std::optional<int> status = exitStatus(rest[1]);
            if (!status) {
                parsed.error = where + "'# exit " + value + "': the status is a whole number 0..255";
                return parsed;
            }
            parsed.directives.exitStatus = *status;
        } else if (rest[0] == "file") {
            // The checker deletes these files before the run, so a name must not lead out of the
            // test's folder.
            if (value.find('/') != std::string::npos || value == "." || value == "..") {
                parsed.error = where + "'# file " + value + "': name a file in the test's own folder";
                return parsed;
            }
            parsed.directives.files.push_back(value);
        }
    }
    return parsed;
}

}  // namespace scriptcheck
