#pragma once
// A headless script: one command a line, checked as a whole before anything
// runs, so a typo on the last line never costs a long run. parseScript is a
// pure function of the text (no files, no engine), so it can be fed anything.
//
// Lines end in "\n" (a "\r" before it is dropped). Blank lines and lines whose
// first non-blank character is '#' are skipped; words are separated by blanks
// (spaces or tabs). Numbers are decimal ("12", "-3.5", "1e2"); a coordinate or
// a wait is finite, a wait is not negative, a frame count or a touch id is a
// whole number. A screenshot's FILE is the rest of the line, blanks included.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace host {

// No single command may run more frames than this (a bit over 4.6 hours of
// play), so a slip of the keyboard cannot hang a test run for days.
inline constexpr long maxFramesPerCommand = 1'000'000;

struct ScriptCommand {
    enum class Kind { Frames, Down, Move, Up, Cancel, Tap, Background, Foreground, Screenshot, State };

    Kind kind = Kind::Frames;
    int line = 0;       // 1-based, counting every line of the text
    long frames = 0;    // Frames: `frames N`, and `wait S` as round(S * 60)
    int touchId = 1;    // Down, Move, Up, Cancel; Tap is always touch 1
    float x = 0;        // window points, origin bottom-left, y up
    float y = 0;
    std::string file;   // Screenshot

    friend bool operator==(const ScriptCommand&, const ScriptCommand&) = default;
};

struct ScriptError {
    int line = 0;
    std::string what;
    // "script:LINE: WHAT", the form printed on standard error.
    std::string message() const;
};

struct ParsedScript {
    std::vector<ScriptCommand> commands;
    std::optional<ScriptError> error;  // the first bad line; then commands is empty
};

ParsedScript parseScript(std::string_view text);

}  // namespace host
