/*
 * Checks parseScript from two tables, one of single lines that give a command and one of texts
 * that must be refused, followed by tests for whole scripts. A good text gives its commands in
 * order, each with its line number, and no error; a bad one gives the first error and no commands.
 * Seconds are turned into frames while parsing, at 60 to the second, so wait and frames yield the
 * same kind of command.
 */
#include "host/desktop/Script.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using host::ScriptCommand;
using Kind = ScriptCommand::Kind;

// The defaults are the values expected in fields that a line does not set: a tap names no touch,
// yet is expected to carry touch 1. The line is fixed at 1 because each table entry is a single
// line.
ScriptCommand command(Kind kind, long frames = 0, int id = 1, float x = 0, float y = 0, std::string file = {}) {
    ScriptCommand c;
    c.kind = kind;
    c.line = 1;
    c.frames = frames;
    c.touchId = id;
    c.x = x;
    c.y = y;
    c.file = std::move(file);
    return c;
}

struct GoodLine {
    const char* text;
    ScriptCommand expected;
};

// Waits near the limit follow the rounding: 16666.66 * 60 = 999999.6 becomes 1000000, the largest
// count allowed, while 16666.7 in the other table gives 1000002 and is refused. A FILE may hold
// spaces inside, since only the blanks around it are cut, and a trailing carriage return is not
// part of a command.
const GoodLine goodLines[] = {
    {"wait 1", command(Kind::Frames, 60)},
    {"wait 0.5", command(Kind::Frames, 30)},
    {"wait 0", command(Kind::Frames, 0)},
    {"wait 1e-1", command(Kind::Frames, 6)},
    // round(S * 60): 0.0084 s is half a frame and a bit, 0.008 s a bit less.
    {"wait 0.0084", command(Kind::Frames, 1)},
    {"wait 0.008", command(Kind::Frames, 0)},
    {"wait 16666.66", command(Kind::Frames, 1'000'000)},
    {"frames 7", command(Kind::Frames, 7)},
    {"frames 0", command(Kind::Frames, 0)},
    {"frames 1000000", command(Kind::Frames, 1'000'000)},
    {"tap 512 384", command(Kind::Tap, 0, 1, 512, 384)},
    {"tap -3.5 1e3", command(Kind::Tap, 0, 1, -3.5f, 1000)},
    {"down 2 10 20", command(Kind::Down, 0, 2, 10, 20)},
    {"move 2 10.25 20.5", command(Kind::Move, 0, 2, 10.25f, 20.5f)},
    {"up 0 1 2", command(Kind::Up, 0, 0, 1, 2)},
    {"cancel 2147483647 1 2", command(Kind::Cancel, 0, 2147483647, 1, 2)},
    {"background", command(Kind::Background)},
    {"foreground", command(Kind::Foreground)},
    {"state", command(Kind::State)},
    {"screenshot a.png", command(Kind::Screenshot, 0, 1, 0, 0, "a.png")},
    {"screenshot  shots/level 1.png  ", command(Kind::Screenshot, 0, 1, 0, 0, "shots/level 1.png")},
    {"\t tap\t1   2 \t", command(Kind::Tap, 0, 1, 1, 2)},
    {"state\r", command(Kind::State)},
};

class GoodScriptLine : public ::testing::TestWithParam<GoodLine> {};

TEST_P(GoodScriptLine, GivesItsCommand) {
    const host::ParsedScript parsed = host::parseScript(GetParam().text);
    // The message is read only when the assertion fails, which is when error holds something.
    ASSERT_FALSE(parsed.error) << parsed.error->message();
    ASSERT_EQ(parsed.commands.size(), 1u);
    EXPECT_EQ(parsed.commands[0], GetParam().expected) << GetParam().text;
}

INSTANTIATE_TEST_SUITE_P(Script, GoodScriptLine, ::testing::ValuesIn(goodLines));

struct BadScript {
    const char* text;
    const char* message;  // exactly what the program prints
};

// Each message gives the line and the command and, once the command is known, its usage. Range
// limits differ by argument: 1e400 is beyond a double, 1e39 beyond a float, whose largest value is
// about 3.4e38, and 2147483648 is one more than the largest 32-bit int. Counts and IDs take digits
// only, so +1 and 1.5 are not whole numbers here.
const BadScript badScripts[] = {
    {"jump 1 2", "script:1: unknown command 'jump'"},
    {"Wait 1", "script:1: unknown command 'Wait'"},
    {"tap 1 2 # a comment after a command", "script:1: tap: unexpected '#' after the last argument (usage: tap X Y)"},
    {"wait", "script:1: wait: missing S (usage: wait S)"},
    {"wait 1 2", "script:1: wait: unexpected '2' after the last argument (usage: wait S)"},
    {"wait soon", "script:1: wait: S is not a number: 'soon' (usage: wait S)"},
    {"wait 1s", "script:1: wait: S is not a number: '1s' (usage: wait S)"},
    {"wait -1", "script:1: wait: S is negative: '-1' (usage: wait S)"},
    {"wait nan", "script:1: wait: S is not finite: 'nan' (usage: wait S)"},
    {"wait inf", "script:1: wait: S is not finite: 'inf' (usage: wait S)"},
    {"wait 1e400", "script:1: wait: S is out of range: '1e400' (usage: wait S)"},
    {"wait 16666.7", "script:1: wait: S '16666.7' is more than 1000000 frames (usage: wait S)"},
    {"frames", "script:1: frames: missing N (usage: frames N)"},
    {"frames 1.5", "script:1: frames: N is not a whole number: '1.5' (usage: frames N)"},
    {"frames -1", "script:1: frames: N is not a whole number: '-1' (usage: frames N)"},
    {"frames +1", "script:1: frames: N is not a whole number: '+1' (usage: frames N)"},
    {"frames 1000001", "script:1: frames: N is more than 1000000: '1000001' (usage: frames N)"},
    {"frames 99999999999999999999999", "script:1: frames: N is more than 1000000: '99999999999999999999999' (usage: frames N)"},
    {"tap 1", "script:1: tap: missing Y (usage: tap X Y)"},
    {"tap", "script:1: tap: missing X (usage: tap X Y)"},
    {"tap 1 2 3", "script:1: tap: unexpected '3' after the last argument (usage: tap X Y)"},
    {"tap x 2", "script:1: tap: X is not a number: 'x' (usage: tap X Y)"},
    {"tap 1 inf", "script:1: tap: Y is not finite: 'inf' (usage: tap X Y)"},
    {"tap 1e39 0", "script:1: tap: X is out of range: '1e39' (usage: tap X Y)"},
    {"tap 0x10 0", "script:1: tap: X is not a number: '0x10' (usage: tap X Y)"},
    {"down 1 2", "script:1: down: missing Y (usage: down ID X Y)"},
    {"move -1 2 3", "script:1: move: ID is not a whole number: '-1' (usage: move ID X Y)"},
    {"up 1.5 2 3", "script:1: up: ID is not a whole number: '1.5' (usage: up ID X Y)"},
    {"cancel 2147483648 1 2", "script:1: cancel: ID is more than 2147483647: '2147483648' (usage: cancel ID X Y)"},
    {"cancel 1 2 3 4", "script:1: cancel: unexpected '4' after the last argument (usage: cancel ID X Y)"},
    {"background now", "script:1: background: unexpected 'now' after the last argument (usage: background)"},
    {"foreground 1", "script:1: foreground: unexpected '1' after the last argument (usage: foreground)"},
    {"state 1", "script:1: state: unexpected '1' after the last argument (usage: state)"},
    {"screenshot", "script:1: screenshot: missing FILE (usage: screenshot FILE)"},
    {"screenshot  \t", "script:1: screenshot: missing FILE (usage: screenshot FILE)"},
    // Line numbers count every line: blank lines, comments, CRLF endings.
    {"frames 1\n\n# comment\n  # indented comment\nbogus", "script:5: unknown command 'bogus'"},
    {"frames 1\r\nwait x\r\n", "script:2: wait: S is not a number: 'x' (usage: wait S)"},
    // The first bad line is the one reported.
    {"state\ntap\njump", "script:2: tap: missing X (usage: tap X Y)"},
};

class BadScriptText : public ::testing::TestWithParam<BadScript> {};

TEST_P(BadScriptText, IsRefusedWithTheLineAndWhatIsWrong) {
    const host::ParsedScript parsed = host::parseScript(GetParam().text);
    ASSERT_TRUE(parsed.error) << GetParam().text;
    // Compared whole, so a change to the parser's wording must be made in the table too.
    EXPECT_EQ(parsed.error->message(), GetParam().message);
    // Commands read before the bad line are dropped as well, so a caller cannot run half a script.
    EXPECT_TRUE(parsed.commands.empty());
}

INSTANTIATE_TEST_SUITE_P(Script, BadScriptText, ::testing::ValuesIn(badScripts));

TEST(Script, SkipsBlankAndCommentLinesAndKeepsLineNumbers) {
    const host::ParsedScript parsed = host::parseScript("# window 1280x720\n\n  \t\nframes 2\n#tap 1 1\r\nstate");
    ASSERT_FALSE(parsed.error);
    ASSERT_EQ(parsed.commands.size(), 2u);
    EXPECT_EQ(parsed.commands[0].kind, Kind::Frames);
    EXPECT_EQ(parsed.commands[0].line, 4);
    EXPECT_EQ(parsed.commands[1].kind, Kind::State);
    EXPECT_EQ(parsed.commands[1].line, 6);
}

TEST(Script, NulDoesNotEndALine) {
    constexpr char text[] = "state\0 jump\nstate";
    const host::ParsedScript parsed = host::parseScript(std::string_view(text, sizeof text - 1));
    ASSERT_TRUE(parsed.error);
    EXPECT_EQ(parsed.error->line, 1);
}

TEST(Script, EmptyTextIsAnEmptyScript) {
    for (const char* text : {"", "\n\n", "# only a comment\n"}) {
        const host::ParsedScript parsed = host::parseScript(text);
        EXPECT_FALSE(parsed.error) << text;
        EXPECT_TRUE(parsed.commands.empty()) << text;
    }
}

TEST(Script, KeepsCommandsInOrder) {
    const host::ParsedScript parsed = host::parseScript("down 1 5 5\nmove 1 6 6\nup 1 7 7\ntap 8 8\n");
    ASSERT_EQ(parsed.commands.size(), 4u);
    const Kind kinds[] = {Kind::Down, Kind::Move, Kind::Up, Kind::Tap};
    for (size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(parsed.commands[i].kind, kinds[i]);
        EXPECT_EQ(parsed.commands[i].line, static_cast<int>(i + 1));
        // The x values in the script rise from 5 to 8, so i + 5 ties each command to its own line,
        // as i + 1 does for the line number.
        EXPECT_EQ(parsed.commands[i].x, static_cast<float>(i + 5));
    }
}

}  // namespace
