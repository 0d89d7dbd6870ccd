/*
 * Turns the text of an expectation file into a list of patterns and checks a run's trace and
 * standard error against it. Parsing strips the markers around each line into flags, matches()
 * applies those flags to a candidate, and written() puts the markers back for the report. The
 * check walks the expectations in file order and keeps a separate position in each stream.
 */
#include "tests/scripts/checker/Expectations.h"

#include <algorithm>

namespace scriptcheck {
namespace {

constexpr std::string_view stderrWord = "stderr ";

bool startsWith(std::string_view s, std::string_view prefix) { return s.substr(0, prefix.size()) == prefix; }

// "CHANNEL TEXT": a trace line without its frame number.
std::string_view event(std::string_view line) {
    // "3 state scene=X" gives "state scene=X"; a line with no space gives an empty view.
    const size_t space = line.find(' ');
    return space == std::string_view::npos ? std::string_view() : line.substr(space + 1);
}

const std::vector<std::string>& linesOf(Expectation::Stream stream, const std::vector<std::string>& trace,
                                        const std::vector<std::string>& errors) {
    return stream == Expectation::Stream::Trace ? trace : errors;
}

std::string streamName(Expectation::Stream stream) {
    return stream == Expectation::Stream::Trace ? "trace" : "stderr";
}

// For a missing trace line: where the same event happened, at another frame.
std::string elsewhere(const Expectation& expected, const std::vector<std::string>& trace) {
    // Only an exact trace line can have matched but for its frame: a '*' frame already accepts any
    // frame, and a prefix is not a whole event. The search covers the trace from its start, so it
    // also shows an event that came too early, and it stops after three hits.
    if (expected.stream != Expectation::Stream::Trace || expected.prefix || expected.anyFrame) return {};
    const std::string_view wanted = event(expected.text);
    if (wanted.empty()) return {};
    std::string found;
    int shown = 0;
    for (size_t i = 0; i < trace.size() && shown < 3; ++i) {
        if (event(trace[i]) == wanted) {
            found += "           but trace:" + std::to_string(i + 1) + " has " + trace[i] + "\n";
            ++shown;
        }
    }
    return found;
}

}  // namespace

bool Expectation::matches(std::string_view candidate) const {
    if (anyFrame) candidate = event(candidate);
    // An empty text with prefix set matches every line, which is how "!*" demands an empty stream.
    return prefix ? startsWith(candidate, text) : candidate == text;
}

std::string Expectation::written() const {
    // The markers go back in the order the parser takes them off: '!', "stderr ", "* ", the text,
    // then the closing '*'.
    std::string out = absent ? "!" : "";
    if (stream == Stream::Stderr) out += stderrWord;
    if (anyFrame) out += "* ";
    out += text;
    if (prefix) out += '*';
    return out;
}

std::vector<std::string> splitLines(std::string_view text) {
    std::vector<std::string> lines;
    size_t start = 0;
    // A line end at the very end leaves start at the text's size, so no empty line is added. Empty
    // lines in between are kept, which keeps index + 1 equal to the line number in the file.
    while (start < text.size()) {
        size_t end = text.find('\n', start);
        if (end == std::string_view::npos) end = text.size();
        lines.emplace_back(text.substr(start, end - start));
        start = end + 1;
    }
    return lines;
}

ParsedExpectations parseExpectations(std::string_view text) {
    ParsedExpectations parsed;
    const std::vector<std::string> lines = splitLines(text);
    for (size_t i = 0; i < lines.size(); ++i) {
        std::string_view line = lines[i];
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        if (line.empty() || line.front() == '#') continue;
        Expectation expectation;
        expectation.line = static_cast<int>(i + 1);
        if (line.front() == '!') {
            expectation.absent = true;
            line.remove_prefix(1);
        }
        if (startsWith(line, stderrWord)) {
            expectation.stream = Expectation::Stream::Stderr;
            line.remove_prefix(stderrWord.size());
        }
        // The closing '*' comes off before the leading "* " is looked for. "!* error *" becomes "*
        // error *", then "* error ", then "error " with absent, prefix and anyFrame set. A lone
        // "*" ends as an empty prefix.
        if (!line.empty() && line.back() == '*') {
            expectation.prefix = true;
            line.remove_suffix(1);
        }
        if (line.empty() && !expectation.prefix) {
            parsed.items.clear();
            parsed.error = std::to_string(i + 1) + ": an expectation with no text (use '*' for any line)";
            return parsed;
        }
        // Standard error lines have no frame number, so there a leading "* " stays part of the
        // text.
        if (expectation.stream == Expectation::Stream::Trace && startsWith(line, "* ")) {
            expectation.anyFrame = true;
            line.remove_prefix(2);
        }
        expectation.text = std::string(line);
        parsed.items.push_back(std::move(expectation));
    }
    return parsed;
}

CheckResult check(const std::vector<Expectation>& expectations, const std::vector<std::string>& trace,
                  const std::vector<std::string>& errors) {
    CheckResult result;
    // Where the next in-order line of each stream is looked for.
    size_t nextTrace = 0;
    size_t nextStderr = 0;
    for (const Expectation& expected : expectations) {
        const std::vector<std::string>& lines = linesOf(expected.stream, trace, errors);
        const std::string where = streamName(expected.stream);
        const std::string label = std::to_string(expected.line) + ": " + expected.written();
        if (expected.absent) {
            // A forbidden line is looked for in the whole stream, whatever has matched so far, and
            // does not move the position for the lines after it.
            const auto hit = std::find_if(lines.begin(), lines.end(), [&](const std::string& l) {
                return expected.matches(l);
            });
            if (hit == lines.end()) {
                result.report += "  ok      " + label + "\n";
            } else {
                result.passed = false;
                result.report += "  PRESENT " + label + "\n           as " + where + ":" +
                                 std::to_string(hit - lines.begin() + 1) + " " + *hit + "\n";
            }
            continue;
        }
        // A reference, so moving it on below updates the position of the stream this expectation
        // belongs to.
        size_t& next = expected.stream == Expectation::Stream::Trace ? nextTrace : nextStderr;
        size_t at = next;
        while (at < lines.size() && !expected.matches(lines[at])) ++at;
        if (at < lines.size()) {
            result.report += "  ok      " + label + "   (" + where + ":" + std::to_string(at + 1) + ")\n";
            next = at + 1;
        } else {
            result.passed = false;
            result.report += "  MISSING " + label + "\n           not in " + where + " after line " +
                             std::to_string(next) + "\n" + elsewhere(expected, trace);
        }
    }
    return result;
}

}  // namespace scriptcheck
