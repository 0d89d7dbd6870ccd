#pragma once
// A scenario's NAME.expect: the lines a headless run must (or must not)
// produce, and the check of a run against them. Pure functions of text, so
// the checker itself is tested (tests/runner).
//
// One expectation a line; blank lines and lines starting with '#' are skipped
// (a trace line starts with its frame number, never with '#').
//   LINE          a trace line that must appear, exactly, after the previous
//                 one matched (in the order written)
//   !LINE         a trace line that must not appear anywhere
//   stderr LINE   the same against standard error's lines ("!stderr LINE")
// LINE ending in '*' matches any line that starts with the text before the
// '*': "!*" says the stream is empty, "12 scene *" any scene line at frame 12.
// A trace line whose frame is '*' matches at any frame: "!* error *" says no
// error line at all, "* scene enter Level1" the scene entering whenever.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace scriptcheck {

struct Expectation {
    enum class Stream { Trace, Stderr };
    Stream stream = Stream::Trace;
    bool absent = false;  // must not appear
    bool prefix = false;    // text is a prefix, not the whole line
    bool anyFrame = false;  // text is "CHANNEL TEXT", matched after any frame number
    std::string text;
    int line = 0;  // in the .expect file

    bool matches(std::string_view candidate) const;
    // The line as written in the .expect file.
    std::string written() const;
};

struct ParsedExpectations {
    std::vector<Expectation> items;
    std::optional<std::string> error;  // "LINE: what is wrong"
};

ParsedExpectations parseExpectations(std::string_view text);

// The lines of a stream's text ("a\nb\n" gives a, b; a last line without a
// line end counts too).
std::vector<std::string> splitLines(std::string_view text);

struct CheckResult {
    bool passed = true;
    // Every expectation with where it matched or why not; then, for a line
    // that is missing, the same event at another frame if there is one.
    std::string report;
};

CheckResult check(const std::vector<Expectation>& expectations, const std::vector<std::string>& trace,
                  const std::vector<std::string>& errors);

}  // namespace scriptcheck
