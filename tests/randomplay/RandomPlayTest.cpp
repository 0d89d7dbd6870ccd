// Random play's promises about itself: a seed replays byte for byte, and a
// session's script replays through the detective program's headless run with
// the very trace it had in-process; a failing script is cut down to the
// commands that still break the same rule.

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "host/desktop/HeadlessRun.h"
#include "tests/randomplay/RandomPlay.h"
#include "tests/randomplay/ScratchFolder.h"
#include "tests/randomplay/ScriptText.h"

namespace {

randomplay::PlayOptions options(std::uint64_t seed, long events) {
    randomplay::PlayOptions made;
    made.seed = seed;
    made.events = events;
    made.folder = randomplay::scratchFolder();
    made.keepSessions = true;
    return made;
}

std::vector<std::string> lines(const std::string& text) {
    std::vector<std::string> out;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) out.push_back(line);
    return out;
}

TEST(RandomPlay, ASeedReplaysByteForByte) {
    const randomplay::PlayResult first = randomplay::playRandomly(options(11, 3000));
    const randomplay::PlayResult second = randomplay::playRandomly(options(11, 3000));
    ASSERT_FALSE(first.failure) << randomplay::failureReport(11, *first.failure);
    ASSERT_EQ(first.records.size(), second.records.size());
    for (size_t s = 0; s < first.records.size(); ++s) {
        EXPECT_EQ(first.records[s].commands, second.records[s].commands) << "session " << s;
        EXPECT_EQ(first.records[s].trace, second.records[s].trace) << "session " << s;
    }
    EXPECT_EQ(first.traceDigest, second.traceDigest);
    EXPECT_EQ(first.events, 3000);
}

TEST(RandomPlay, AnotherSeedPlaysAnotherGame) {
    const randomplay::PlayResult one = randomplay::playRandomly(options(11, 1500));
    const randomplay::PlayResult other = randomplay::playRandomly(options(12, 1500));
    EXPECT_NE(one.traceDigest, other.traceDigest);
}

// What a failure report hands over: the written script, run by the detective
// program headless with the session's window and store, gives the same trace.
TEST(RandomPlay, SessionScriptsReplayHeadlessWithTheSameTrace) {
    const randomplay::PlayResult result = randomplay::playRandomly(options(23, 4000));
    ASSERT_FALSE(result.failure) << randomplay::failureReport(23, *result.failure);
    ASSERT_GE(result.records.size(), 3u);
    for (size_t s = 0; s < result.records.size(); ++s) {
        const randomplay::SessionRecord& record = result.records[s];
        const host::ParsedScript parsed = host::parseScript(randomplay::scriptText(record.commands, {"a session"}));
        ASSERT_FALSE(parsed.error) << parsed.error->message();
        std::ofstream(record.setup.storeFile, std::ios::trunc) << record.setup.storeText;
        host::SessionOptions headless;
        headless.window = record.setup.window;
        headless.storeFile = record.setup.storeFile.string();
        std::ostringstream out, err;
        ASSERT_EQ(host::runHeadless(headless, parsed.commands, out, err), host::exitOk) << err.str();
        EXPECT_EQ(lines(out.str()), record.trace) << "session " << s;
    }
}

TEST(RandomPlay, ShrinksAFailingScriptToWhatStillFails) {
    // A store holding a negative count gives negative hints from the launch
    // on: a fault at the first check, whatever the commands before it.
    randomplay::SessionSetup setup;
    setup.storeText = "get_Hints=-4\n";
    setup.storeFile = randomplay::scratchFolder() / "shrink.store";
    const host::ParsedScript parsed = host::parseScript("state\ntap 509 231\nframes 30\nstate\nbackground\nstate\n");
    ASSERT_FALSE(parsed.error);
    const randomplay::ReplayOutcome whole = randomplay::replaySession(setup, parsed.commands);
    ASSERT_TRUE(whole.what);
    EXPECT_EQ(*whole.what, "HINTS is -4");
    EXPECT_EQ(whole.command, 0u);

    std::string what;
    const std::vector<host::ScriptCommand> shrunk =
        randomplay::shrinkFailure(setup, {parsed.commands.rbegin(), parsed.commands.rend()}, *whole.what, what);
    ASSERT_EQ(shrunk.size(), 1u);
    // Whichever command is left, it breaks the same rule.
    EXPECT_TRUE(what.ends_with("HINTS is -4")) << what;
}

}  // namespace
