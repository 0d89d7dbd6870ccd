/*
 * Writes script commands as text, one line for each. scriptText puts the comments first and hands
 * every command to scriptLine, which chooses the verb and the fields that kind needs. Fields a
 * kind does not use are dropped, so a value left in them is not carried over.
 */
#include "tests/randomplay/ScriptText.h"

#include <charconv>

namespace randomplay {
namespace {

using Kind = host::ScriptCommand::Kind;

// to_chars without a format picks the shorter of plain and exponent notation, so 1e6 becomes
// "1e+06", and it ignores the locale, which keeps the decimal point a dot.
std::string number(float value) {
    char text[32];
    const auto [end, ec] = std::to_chars(text, text + sizeof text, value);
    return ec == std::errc() ? std::string(text, end) : std::string("0");
}

std::string point(const host::ScriptCommand& c) { return number(c.x) + " " + number(c.y); }

std::string touch(const char* verb, const host::ScriptCommand& c) {
    return std::string(verb) + " " + std::to_string(c.touchId) + " " + point(c);
}

}  // namespace

std::string scriptLine(const host::ScriptCommand& c) {
    switch (c.kind) {
        case Kind::Frames: return "frames " + std::to_string(c.frames);
        case Kind::Tap: return "tap " + point(c);
        case Kind::Down: return touch("down", c);
        case Kind::Move: return touch("move", c);
        case Kind::Up: return touch("up", c);
        case Kind::Cancel: return touch("cancel", c);
        case Kind::Background: return "background";
        case Kind::Foreground: return "foreground";
        case Kind::Screenshot: return "screenshot " + c.file;
        case Kind::State: return "state";
    }
    return "# unknown command";
}

std::string scriptText(const std::vector<host::ScriptCommand>& commands, const std::vector<std::string>& comments) {
    std::string text;
    // Each comment must be a single line, as only its start gets the mark.
    for (const std::string& comment : comments) text += "# " + comment + "\n";
    for (const host::ScriptCommand& command : commands) text += scriptLine(command) + "\n";
    return text;
}

}  // namespace randomplay
