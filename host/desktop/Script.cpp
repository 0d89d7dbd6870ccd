/*
 * Parses a headless script into commands, or into the first error with its line number. Each line
 * is trimmed and split into words, its first word is looked up in a table of command forms, and
 * the form's shape decides which arguments a LineReader takes from the remaining words. Anything
 * wrong with a line is thrown as a BadLine from whatever depth finds it, and parseScript turns it
 * into the result's error, so callers see no exception.
 */
#include "host/desktop/Script.h"

#include <charconv>
#include <cmath>
#include <limits>

#include "host/desktop/ScriptWords.h"

namespace host {
namespace {

using Kind = ScriptCommand::Kind;

// The words a command takes after its name, for the usage in messages.
enum class Shape { None, Seconds, Count, Point, TouchPoint, File };

struct CommandForm {
    std::string_view name;
    Kind kind;
    Shape shape;
    std::string_view usage;
};

// Two names may share a kind: "wait" and "frames" both give Kind::Frames and differ only in how
// the argument is read. A new command needs a row here, and a new shape also needs a case in
// readCommand.
constexpr CommandForm commandForms[] = {
    {"wait", Kind::Frames, Shape::Seconds, "wait S"},
    {"frames", Kind::Frames, Shape::Count, "frames N"},
    {"tap", Kind::Tap, Shape::Point, "tap X Y"},
    {"down", Kind::Down, Shape::TouchPoint, "down ID X Y"},
    {"move", Kind::Move, Shape::TouchPoint, "move ID X Y"},
    {"up", Kind::Up, Shape::TouchPoint, "up ID X Y"},
    {"cancel", Kind::Cancel, Shape::TouchPoint, "cancel ID X Y"},
    {"background", Kind::Background, Shape::None, "background"},
    {"foreground", Kind::Foreground, Shape::None, "foreground"},
    {"screenshot", Kind::Screenshot, Shape::File, "screenshot FILE"},
    {"state", Kind::State, Shape::None, "state"},
};


std::string_view trimmed(std::string_view s) {
    while (!s.empty() && isScriptBlank(s.front())) s.remove_prefix(1);
    while (!s.empty() && isScriptBlank(s.back())) s.remove_suffix(1);
    return s;
}

// The match is exact and case-sensitive; null means there is no such command. The pointer stays
// valid because the table is static.
const CommandForm* findForm(std::string_view name) {
    for (const CommandForm& form : commandForms)
        if (form.name == name) return &form;
    return nullptr;
}

// Thrown only inside this file and caught in parseLine: it carries the text
// of what is wrong with the line being read.
struct BadLine {
    std::string what;
};

std::string quoted(std::string_view word) { return "'" + std::string(word) + "'"; }

// Hands out a line's arguments in order and converts them; used_ counts the words taken so far.
// The form is held by reference and the words are views into the script text, so both must outlive
// the reader.
class LineReader {
public:
    LineReader(const CommandForm& form, std::vector<std::string_view> args)
        : form_(form), args_(std::move(args)) {}

    std::string_view next(std::string_view name) {
        if (used_ >= args_.size()) fail("missing " + std::string(name));
        return args_[used_++];
    }

    // Called after the last argument has been taken, so that "tap 1 2 3" is refused instead of
    // losing its 3.
    void finish() const {
        if (used_ < args_.size())
            fail("unexpected " + quoted(args_[used_]) + " after the last argument");
    }

    double finite(std::string_view name) {
        const std::string_view word = next(name);
        double value = 0;
        const auto [end, ec] = std::from_chars(word.data(), word.data() + word.size(), value);
        if (ec == std::errc::result_out_of_range) fail(std::string(name) + " is out of range: " + quoted(word));
        // The whole word must be used up: for "12x" the conversion succeeds but stops at the x, so
        // `end` falls short and the word is refused.
        if (ec != std::errc() || end != word.data() + word.size())
            fail(std::string(name) + " is not a number: " + quoted(word));
        // from_chars also accepts "inf" and "nan", which get past the checks above.
        if (!std::isfinite(value)) fail(std::string(name) + " is not finite: " + quoted(word));
        return value;
    }

    float coordinate(std::string_view name) {
        const double value = finite(name);
        // Checked before the cast, since a double beyond float's range has no defined conversion:
        // 1e39 is a finite double but is more than a float can hold. The word at used_ - 1 is the
        // one finite() just took.
        if (std::fabs(value) > std::numeric_limits<float>::max())
            fail(std::string(name) + " is out of range: " + quoted(args_[used_ - 1]));
        return static_cast<float>(value);
    }

    long whole(std::string_view name, long max) {
        const std::string_view word = next(name);
        long value = 0;
        // from_chars would take "-5" as a valid long, so the word must consist of digits alone.
        // After that the only conversion error left is overflow, which is reported below as being
        // more than `max`.
        const bool digits = !word.empty() && word.find_first_not_of("0123456789") == std::string_view::npos;
        const auto [end, ec] = std::from_chars(word.data(), word.data() + word.size(), value);
        if (!digits || ec == std::errc::invalid_argument)
            fail(std::string(name) + " is not a whole number: " + quoted(word));
        if (ec != std::errc() || value > max)
            fail(std::string(name) + " is more than " + std::to_string(max) + ": " + quoted(word));
        return value;
    }

    long seconds(std::string_view name) {
        const double value = finite(name);
        if (value < 0) fail(std::string(name) + " is negative: " + quoted(args_[used_ - 1]));
        // Rounds to the nearest frame at 60 a second: 0.5 gives 30, 0.01 gives 0.6 and so 1, and
        // 0.008 gives 0.48 and so 0. The limit is tested while the value is still a double,
        // because something like 1e300 would not fit in a long.
        const double frames = std::round(value * 60.0);
        if (frames > static_cast<double>(maxFramesPerCommand))
            fail(std::string(name) + " " + quoted(args_[used_ - 1]) + " is more than " +
                 std::to_string(maxFramesPerCommand) + " frames");
        return static_cast<long>(frames);
    }

    [[noreturn]] void fail(const std::string& what) const {
        // Gives, for example, "tap: missing Y (usage: tap X Y)"; parseScript adds the line number.
        throw BadLine{std::string(form_.name) + ": " + what + " (usage: " + std::string(form_.usage) + ")"};
    }

private:
    const CommandForm& form_;
    std::vector<std::string_view> args_;
    size_t used_ = 0;
};

ScriptCommand readCommand(const CommandForm& form, std::string_view rest, std::vector<std::string_view> args) {
    ScriptCommand command;
    command.kind = form.kind;
    LineReader reader(form, std::move(args));
    switch (form.shape) {
        case Shape::None:
            break;
        case Shape::Seconds:
            command.frames = reader.seconds("S");
            break;
        case Shape::Count:
            command.frames = reader.whole("N", maxFramesPerCommand);
            break;
        case Shape::TouchPoint:
            // Takes ID first, then falls through for X and Y, which matches the word order "down
            // ID X Y". Zero is an accepted ID.
            command.touchId = static_cast<int>(reader.whole("ID", std::numeric_limits<int>::max()));
            [[fallthrough]];
        case Shape::Point:
            command.x = reader.coordinate("X");
            command.y = reader.coordinate("Y");
            break;
        case Shape::File:
            // `rest` is used instead of the split words so that inner blanks survive: "screenshot
            // my shot.png" names the file "my shot.png". Returning here skips finish(), which
            // would complain about words that were never taken.
            command.file = std::string(trimmed(rest));
            if (command.file.empty()) reader.fail("missing FILE");
            return command;  // the whole rest of the line is the name
    }
    reader.finish();
    return command;
}

// Nothing for a line to skip; otherwise the command, or throws BadLine.
std::optional<ScriptCommand> parseLine(std::string_view line) {
    const std::string_view content = trimmed(line);
    if (content.empty() || content.front() == '#') return std::nullopt;
    std::vector<std::string_view> all = scriptWords(content);
    // The content is not empty and starts with a non-blank, so there is a first word and it begins
    // at offset 0. That is why cutting name.size() characters off the content leaves exactly the
    // arguments.
    const std::string_view name = all.front();
    const CommandForm* form = findForm(name);
    if (!form) throw BadLine{"unknown command " + quoted(name)};
    const std::string_view rest = content.substr(name.size());
    all.erase(all.begin());
    return readCommand(*form, rest, std::move(all));
}

}  // namespace

std::string ScriptError::message() const { return "script:" + std::to_string(line) + ": " + what; }

ParsedScript parseScript(std::string_view text) {
    ParsedScript parsed;
    int lineNumber = 0;
    size_t start = 0;
    while (start < text.size()) {
        ++lineNumber;
        size_t end = text.find('\n', start);
        // A last line without a newline runs to the end of the text, and start = end + 1 then ends
        // the loop. A final newline does not add an empty line to the count.
        if (end == std::string_view::npos) end = text.size();
        std::string_view line = text.substr(start, end - start);
        start = end + 1;
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        try {
            if (std::optional<ScriptCommand> command = parseLine(line)) {
                command->line = lineNumber;
                parsed.commands.push_back(std::move(*command));
            }
        } catch (const BadLine& bad) {
            // Commands from the good lines before are dropped, so a caller cannot run half a
            // script.
            parsed.commands.clear();
            parsed.error = ScriptError{lineNumber, bad.what};
            return parsed;
        }
    }
    return parsed;
}

}  // namespace host
