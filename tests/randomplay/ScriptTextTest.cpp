// A random-play session written out as a script must read back as the very
// same commands, or a failure's script would replay some other game.

#include <gtest/gtest.h>

#include <climits>
#include <random>
#include <set>

#include "host/desktop/Script.h"
#include "tests/randomplay/EventGenerator.h"
#include "tests/randomplay/ScriptText.h"

namespace {

using host::ScriptCommand;
using Kind = ScriptCommand::Kind;

// The defaults let a caller name only what its kind writes; a field left out is one that
// scriptLine does not put on the line.
ScriptCommand make(Kind kind, int id = 1, float x = 0, float y = 0, long frames = 0, std::string file = {}) {
    ScriptCommand c;
    c.kind = kind;
    c.touchId = id;
    c.x = x;
    c.y = y;
    c.frames = frames;
    c.file = std::move(file);
    return c;
}

// The parser numbers the lines; everything else must come back as written.
std::vector<ScriptCommand> readBack(const std::string& text) {
    const host::ParsedScript parsed = host::parseScript(text);
    // The message is only built when the expectation fails, so a missing error is not read through
    // on success.
    EXPECT_FALSE(parsed.error) << parsed.error->message() << "\n" << text;
    std::vector<ScriptCommand> commands = parsed.commands;
    for (ScriptCommand& c : commands) c.line = 0;
    return commands;
}

// Covers zero and large frame counts, the largest touch id, negative and fractional coordinates,
// and a file name with a space. The million is written as "1e+06", so the parser has to accept
// exponents as well.
TEST(ScriptText, EdgeValuesReadBackExactly) {
    const std::vector<ScriptCommand> commands = {
        make(Kind::Frames, 1, 0, 0, 0),
        make(Kind::Frames, 1, 0, 0, 7800),
        make(Kind::Tap, 1, -0.25f, 767.75f),
        make(Kind::Down, INT_MAX, 1e6f, -1e6f),
        make(Kind::Move, 0, 1023.5f, -3000),
        make(Kind::Up, 5, 16384.25f, 0.75f),
        make(Kind::Cancel, 3, -2999.75f, 12345.5f),
        make(Kind::Background),
        make(Kind::Foreground),
        make(Kind::State),
        make(Kind::Screenshot, 1, 0, 0, 0, "./part 1/randomplay-shot.png"),
    };
    // The comment lines must leave no command behind, or the two lists would differ in length.
    EXPECT_EQ(readBack(randomplay::scriptText(commands, {"seed 7", "replay: detective ..."})), commands);
}

// Everything the generator makes, in every kind of scene plan, reads back.
TEST(ScriptText, GeneratedEventsReadBackExactly) {
    randomplay::ScenePlan aimed;
    // Values such as 100.3 have no exact binary form, so points drawn from these boxes test the
    // shortest float text harder than quarters and halves do.
    aimed.taps = {{{{100.3f, 200.7f}, {150.1f, 149.9f}}, 5}, {{{-20, -20}, {10, 10}}, 1}};
    aimed.drag = randomplay::DragPlan{{{744.5f, 149.5f}, {30, 30}}, {549.125f, 421.0625f}};
    aimed.clockRunning = true;
    randomplay::ScenePlan idle;
    idle.waitBias = 0.8;
    for (std::uint64_t seed : {1ull, 2ull, 99ull}) {
        randomplay::EventGenerator generator(seed, {1366, 768}, "shot.png");
        std::vector<ScriptCommand> commands;
        for (int i = 0; i < 3000; ++i) {
            // Calls 0, 3, 6 and so on get the idle plan and the other two thirds the aimed one, so
            // one generator meets changing plans within a session.
            for (const ScriptCommand& c : generator.next(i % 3 ? aimed : idle)) commands.push_back(c);
        }
        // An assertion rather than an expectation: the first seed that differs ends the test
        // instead of printing further long lists.
        ASSERT_EQ(readBack(randomplay::scriptText(commands)), commands) << "seed " << seed;
    }
}

TEST(ScriptText, GeneratorMakesEveryKindOfCommand) {
    randomplay::ScenePlan plan;
    plan.taps = {{{{0, 0}, {1024, 768}}, 1}};
    randomplay::EventGenerator generator(5, {1024, 768}, "shot.png");
    std::set<Kind> kinds;
    // The seed is fixed, so the outcome repeats; the many rounds give the rarer kinds room to turn
    // up.
    for (int i = 0; i < 20000; ++i)
        for (const ScriptCommand& c : generator.next(plan)) kinds.insert(c.kind);
    // The number must follow Kind: a kind added to the script commands needs an event in the
    // generator and a new total here.
    EXPECT_EQ(kinds.size(), 10u) << "every script command is some event of random play";
}

}  // namespace
