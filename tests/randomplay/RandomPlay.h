#pragma once
// Random play: the whole game driven in-process by seeded random events for a
// given number of events, as a series of sessions (each a fresh launch with
// its own window size, stored hints and length), every rule of the
// InvariantChecker checked after every frame and every command.
//
// Each session's events come from a generator seeded by the run's seed and
// the session's number, so the same seed gives the same events, the same game
// and the same trace. A broken rule stops the run with the seed, the session
// and that session's script (written out for `detective --headless`), first
// cut down to as few commands as still break the same rule.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "host/desktop/Script.h"
#include "tests/randomplay/SceneCoverage.h"
#include "tests/randomplay/SessionRun.h"

namespace randomplay {

struct PlayOptions {
    std::uint64_t seed = 1;
    long events = 25000;
    // Store files, screenshots and failure scripts go here (it must exist).
    std::filesystem::path folder = ".";
    bool screenshots = true;
    // Keep every session's setup, commands and trace (tests compare them).
    bool keepSessions = false;
    // Cut a failing script down before reporting it.
    bool shrink = true;
    // Write every session's script to the folder (randomplay-SEED-session-K.script).
    bool writeScripts = false;
};

struct SessionRecord {
    SessionSetup setup;
    std::vector<host::ScriptCommand> commands;
    std::vector<std::string> trace;
};

struct PlayFailure {
    long session = 0;
    long event = 0;  // of the whole run, 0-based
    std::string what;
    SessionSetup setup;
    std::vector<host::ScriptCommand> script;   // the session up to the failing command
    std::vector<host::ScriptCommand> shrunk;   // as few of them as still fail (empty: not shrunk)
    std::string shrunkWhat;
    std::filesystem::path scriptFile;
    std::filesystem::path storeCopy;
};

struct PlayResult {
    long events = 0;
    long frames = 0;
    long sessions = 0;
    long traceLines = 0;
    std::uint64_t traceDigest = 0;  // FNV-1a of every trace line of every session
    SceneCoverage coverage;
    MilestoneCounts milestones;
    std::optional<PlayFailure> failure;
    std::vector<SessionRecord> records;  // with keepSessions
};

PlayResult playRandomly(const PlayOptions& options);

// The setup and the length of session `index` of a seed.
struct SessionPlan {
    SessionSetup setup;
    long length = 0;
    std::uint64_t eventSeed = 0;
};
SessionPlan planSession(std::uint64_t seed, long index, const std::filesystem::path& folder);

// Runs the commands in a fresh session; the first broken rule with the index
// of the command that broke it.
struct ReplayOutcome {
    std::optional<std::string> what;
    size_t command = 0;
    std::vector<std::string> trace;
};
ReplayOutcome replaySession(const SessionSetup& setup, const std::vector<host::ScriptCommand>& commands);

// As few of the commands as still break the same rule as `what` (its words,
// numbers aside); `shrunkWhat` gets the cut-down script's own report.
std::vector<host::ScriptCommand> shrinkFailure(const SessionSetup& setup, std::vector<host::ScriptCommand> commands,
                                               const std::string& what, std::string& shrunkWhat);

// The report of a failure: seed, where, what, how to replay it, the script.
std::string failureReport(std::uint64_t seed, const PlayFailure& failure);

}  // namespace randomplay
