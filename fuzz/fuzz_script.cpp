// Headless scripts are typed by hand. Whatever the parser makes of one, its
// commands must be safe to run and its errors must point at a real line.

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "fuzz/FuzzCheck.h"
#include "host/desktop/Script.h"

using fuzz::require;
using host::ScriptCommand;

namespace {

// Counts a last line that lacks its '\n' but no empty line after a final one: "a\nb" and "a\nb\n"
// both give 2, and an empty text gives 0.
int lineCount(std::string_view text) {
    int lines = 0;
    for (size_t start = 0; start < text.size(); ++lines) {
        const size_t end = text.find('\n', start);
        start = end == std::string_view::npos ? text.size() : end + 1;
    }
    return lines;
}

void checkCommand(const ScriptCommand& c) {
    require(c.frames >= 0 && c.frames <= host::maxFramesPerCommand, "a command runs a bounded number of frames");
    require(std::isfinite(c.x) && std::isfinite(c.y), "a touch lands on a finite point");
    require(c.touchId >= 0, "a touch id is a whole number");
    if (c.kind == ScriptCommand::Kind::Screenshot) {
        // Must come before the trimming check: front() and back() are undefined on an empty
        // string, and require aborts first.
        require(!c.file.empty(), "a screenshot names its file");
        require(c.file.find('\n') == std::string::npos, "a screenshot's file is on one line");
        require(c.file.front() != ' ' && c.file.back() != ' ', "a screenshot's file is trimmed");
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const host::ParsedScript parsed = host::parseScript(text);
    const int lines = lineCount(text);

    if (parsed.error) {
        const host::ScriptError& error = *parsed.error;
        require(parsed.commands.empty(), "a script with a bad line runs nothing");
        // An empty text has 0 lines, so no line number can pass here: an empty script has to parse
        // without an error.
        require(error.line >= 1 && error.line <= lines, "an error names a line of the script");
        require(!error.what.empty(), "an error says what is wrong");
        const std::string prefix = "script:" + std::to_string(error.line) + ": ";
        // rfind from position 0 can match only at the very start, which makes this a prefix test
        // that does not search the rest of the message.
        require(error.message().rfind(prefix, 0) == 0, "an error message starts with script:LINE:");
        return 0;
    }
    // Starting at 0 makes the first command's line at least 1. The strict comparison then refuses
    // two commands from one line, while blank or skipped lines may leave gaps, as in 1, 4, 5.
    int previous = 0;
    for (const ScriptCommand& c : parsed.commands) {
        require(c.line > previous && c.line <= lines, "commands come in line order, one a line");
        previous = c.line;
        checkCommand(c);
    }
    return 0;
}
