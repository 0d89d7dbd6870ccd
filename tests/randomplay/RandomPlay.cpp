/*
 * Plays the game session after session until the event budget is spent or a rule breaks. Each
 * session's plan is drawn from the seed and the session's number; then a loop looks at the running
 * scene, asks the generator for a batch of commands and performs them one by one. A command is
 * recorded before it runs, so the record also covers one that crashes. On a fault the script is
 * written out, cut down if asked by replaying shorter versions in fresh sessions, and returned
 * with the result.
 */
#include "tests/randomplay/RandomPlay.h"

#include <algorithm>
#include <cctype>
#include <chrono>
#include <fstream>
#include <random>

#include "tests/randomplay/CrashReport.h"
#include "tests/randomplay/EventGenerator.h"
#include "tests/randomplay/ScenePlan.h"
#include "tests/randomplay/ScriptText.h"

namespace randomplay {
namespace {

// Scrambles all 64 bits, so that neighbouring inputs such as sessions 4 and 5 start unrelated
// random streams; overflow simply wraps, as the type is unsigned.
std::uint64_t splitmix(std::uint64_t x) {
    x += 0x9E3779B97F4A7C15ull;
    x = (x ^ (x >> 30)) * 0xBF58476D1CE4E5B9ull;
    x = (x ^ (x >> 27)) * 0x94D049BB133111EBull;
    return x ^ (x >> 31);
}

constexpr std::uint64_t kFnvOffset = 0xcbf29ce484222325ull;
constexpr std::uint64_t kFnvPrime = 0x100000001b3ull;

// The newline is hashed too, so the lines "ab", "c" and "a", "bc" are not the same input. Bytes
// are taken unsigned, since a negative char would flip the high bits in the xor.
std::uint64_t digestLine(std::uint64_t digest, const std::string& line) {
    for (unsigned char c : line) digest = (digest ^ c) * kFnvPrime;
    return (digest ^ '\n') * kFnvPrime;
}

// Mostly the design size; sometimes others, wide, tall, large and tiny.
engine::Size pickWindow(std::mt19937_64& rng) {
    static const engine::Size others[] = {{1280, 720}, {800, 600},  {2048, 1536}, {1366, 768}, {768, 1024},
                                          {1920, 1080}, {320, 240}, {4000, 300},  {1, 1}};
    if (std::uniform_real_distribution<double>(0, 1)(rng) < 0.7) return {1024, 768};
    return others[std::uniform_int_distribution<size_t>(0, std::size(others) - 1)(rng)];
}

// The stored hints a session starts with: none, a few, many, or enough for
// the star plaque that stands in for the hint button.
std::string pickStoreText(std::mt19937_64& rng) {
    // One draw picks the band and hints draws again within it: 0.42 falls between 0.30 and 0.55
    // and gives 1 to 3 hints, while 0.95 gives at least 10001.
    const double r = std::uniform_real_distribution<double>(0, 1)(rng);
    const auto hints = [&rng](int low, int high) {
        return "get_Hints=" + std::to_string(std::uniform_int_distribution<int>(low, high)(rng)) + "\n";
    };
    if (r < 0.15) return "";
    if (r < 0.30) return hints(0, 0);
    if (r < 0.55) return hints(1, 3);
    if (r < 0.90) return hints(4, 20);
    return hints(10001, 10003);
}

long pickLength(std::mt19937_64& rng) {
    // Short sessions average 180 events and long ones 1400, about 424 overall, so the default
    // 25000 events make some 59 sessions.
    if (std::uniform_real_distribution<double>(0, 1)(rng) < 0.8)
        return std::uniform_int_distribution<long>(60, 300)(rng);
    return std::uniform_int_distribution<long>(300, 2500)(rng);
}

// A rule's words without its numbers: two failures break the same rule when
// these agree.
std::string ruleOf(const std::string& what) {
    // Where in a command it broke ("frame 3 of 60: ", "the tap's end: ") is no part of the rule.
    const bool placed = what.starts_with("frame ") || what.starts_with("the tap");
    // "frame 3 of 60: HINTS is -4" and "HINTS is -4" both come out as "HINTS is ". Digits in names
    // go as well, so the same fault in Level1 and Level2 counts as one rule.
    const size_t colon = what.find(": ");
    const std::string tail = placed && colon != std::string::npos ? what.substr(colon + 2) : what;
    std::string rule;
    for (char c : tail)
        if (!std::isdigit(static_cast<unsigned char>(c)) && c != '-') rule += c;
    return rule;
}

constexpr int kMostShrinkReplays = 400;
constexpr auto kMostShrinkTime = std::chrono::seconds(90);

// Drops as many commands as it can while the script still breaks the same
// rule: chunks of halving size, then single commands.
std::vector<host::ScriptCommand> shrinkByRule(const SessionSetup& setup, std::vector<host::ScriptCommand> commands,
                                              const std::string& rule, std::string& what) {
    const auto started = std::chrono::steady_clock::now();
    int replays = 0;
    // A success also edits its argument: commands after the failing one never ran, so they are cut
    // without another replay. A fault under a different rule counts as no failure, which keeps the
    // search from sliding over to another fault.
    const auto stillFails = [&](std::vector<host::ScriptCommand>& candidate) {
        ++replays;
        const ReplayOutcome outcome = replaySession(setup, candidate);
        if (!outcome.what || ruleOf(*outcome.what) != rule) return false;
        candidate.resize(outcome.command + 1);
        what = *outcome.what;
        return true;
    };
    const auto outOfBudget = [&] {
        return replays >= kMostShrinkReplays || std::chrono::steady_clock::now() - started > kMostShrinkTime;
    };
    size_t parts = 2;
    while (commands.size() >= 2 && !outOfBudget()) {
        // Rounded up, so that the chunks cover the whole list: 7 commands in 2 parts give chunks
        // of 4 and 3.
        const size_t chunk = (commands.size() + parts - 1) / parts;
        bool removed = false;
        for (size_t start = 0; start < commands.size() && !outOfBudget(); start += chunk) {
            std::vector<host::ScriptCommand> candidate(commands.begin(), commands.begin() + static_cast<long>(start));
            candidate.insert(candidate.end(), commands.begin() + static_cast<long>(std::min(start + chunk, commands.size())),
                             commands.end());
            if (candidate.empty() || !stillFails(candidate)) continue;
            commands = std::move(candidate);
            // With one chunk gone, one part fewer keeps the chunk size: 40 commands in 4 parts
            // become 30 in 3, still 10 each.
            parts = std::max<size_t>(parts - 1, 2);
            removed = true;
            break;
        }
        if (removed) continue;
        if (chunk == 1) break;
        parts = std::min(parts * 2, commands.size());
    }
    return commands;
}

void writeText(const std::filesystem::path& path, const std::string& text) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << text;
}

std::string headerOf(std::uint64_t seed, long session, const SessionSetup& setup, const std::string& scriptFile,
                     const std::string& storeCopy) {
    return "# randomplay seed " + std::to_string(seed) + ", session " + std::to_string(session) + "\n# replay: " +
           setup.replayCommand(scriptFile, storeCopy) + "\n";
}

}  // namespace

// The number is scrambled before it meets the seed; with a plain xor, seed 1 session 2 and seed 2
// session 1 would both start from 3. The draws share one stream, so adding or reordering one
// changes what existing seeds play.
SessionPlan planSession(std::uint64_t seed, long index, const std::filesystem::path& folder) {
    std::mt19937_64 rng(splitmix(seed ^ splitmix(static_cast<std::uint64_t>(index))));
    SessionPlan plan;
    plan.setup.window = pickWindow(rng);
    plan.setup.storeText = pickStoreText(rng);
    plan.setup.storeFile = folder / "randomplay.store";
    plan.length = pickLength(rng);
    plan.eventSeed = rng();
    return plan;
}

std::vector<host::ScriptCommand> shrinkFailure(const SessionSetup& setup, std::vector<host::ScriptCommand> commands,
                                               const std::string& what, std::string& shrunkWhat) {
    // Set first, so that it holds a report even if no shorter script fails.
    shrunkWhat = what;
    return shrinkByRule(setup, std::move(commands), ruleOf(what), shrunkWhat);
}

// The run stops at the first fault. The command index means something only when what is set, as it
// stays 0 otherwise. Coverage goes to a local, so replays leave the counts that steer random play
// alone.
ReplayOutcome replaySession(const SessionSetup& setup, const std::vector<host::ScriptCommand>& commands) {
    SceneCoverage ignored;
    SessionRun run(setup, ignored);
    ReplayOutcome outcome;
    for (size_t i = 0; i < commands.size(); ++i) {
        if (auto fault = run.perform(commands[i])) {
            outcome.what = fault;
            outcome.command = i;
            break;
        }
    }
    outcome.trace = run.game().engine().trace().lines();
    return outcome;
}

PlayResult playRandomly(const PlayOptions& options) {
    PlayResult result;
    result.traceDigest = kFnvOffset;
    const std::string stem = "randomplay-failure-" + std::to_string(options.seed);
    const std::filesystem::path scriptFile = options.folder / (stem + ".script");
    const std::filesystem::path storeCopy = options.folder / (stem + ".store");
    CrashReport::arm(scriptFile.string());
    const std::string shot = options.screenshots ? (options.folder / "randomplay-shot.png").string() : std::string();

    for (long index = 0; result.events < options.events; ++index) {
        const SessionPlan plan = planSession(options.seed, index, options.folder);
        SessionRun run(plan.setup, result.coverage, &result.milestones);
        EventGenerator events(plan.eventSeed, plan.setup.window, shot);
        const std::string header = headerOf(options.seed, index, plan.setup, scriptFile.string(), storeCopy.string());
        std::string scriptSoFar;
        // Both strings are passed by address and live for one turn of the loop, so disarm is
        // called before either way out of the turn.
        CrashReport::watch(&header, &scriptSoFar);
        // Written before play, because the session's own store file changes as hints are spent,
        // while a replay needs the contents it started with.
        writeText(storeCopy, plan.setup.storeText);
        std::vector<host::ScriptCommand> commands;
        long left = std::min(plan.length, options.events - result.events);
        while (left > 0) {
            // The plan sees the coverage of earlier sessions too, so a session's commands can
            // depend on what those reached; to replay one session alone, use its recorded script.
            for (const host::ScriptCommand& command : events.next(planScene(run.game(), result.coverage))) {
                // A batch can be longer than what is left and is then cut short, which keeps the
                // event count exact.
                if (left == 0) break;
                commands.push_back(command);
                scriptSoFar += scriptLine(command) + "\n";
                std::optional<std::string> fault = run.perform(command);
                ++result.events;
                --left;
                if (!fault) continue;
                CrashReport::disarm();
                PlayFailure failure;
                failure.session = index;
                failure.event = result.events - 1;
                failure.what = *fault;
                failure.setup = plan.setup;
                failure.script = commands;
                failure.scriptFile = scriptFile;
                failure.storeCopy = storeCopy;
                // The full script is on disk before the shrinking begins, so it is kept even if a
                // replay crashes.
                writeText(scriptFile, header + scriptSoFar);
                if (options.shrink) {
                    failure.shrunk = shrinkFailure(plan.setup, commands, *fault, failure.shrunkWhat);
                    std::filesystem::path shrunkFile = scriptFile;
                    // failureReport builds this name again by itself, so the two must change
                    // together.
                    shrunkFile.replace_extension(".shrunk.script");
                    writeText(shrunkFile,
                              headerOf(options.seed, index, plan.setup, shrunkFile.string(), storeCopy.string()) +
                                  scriptText(failure.shrunk));
                }
                // A failed session adds its frames but not its trace: the digest, the line count
                // and the records cover finished sessions only.
                result.frames += run.framesRun();
                result.sessions = index + 1;
                result.failure = std::move(failure);
                return result;
            }
        }
        CrashReport::disarm();
        if (options.writeScripts) {
            const std::filesystem::path file = options.folder / ("randomplay-" + std::to_string(options.seed) +
                                                                 "-session-" + std::to_string(index) + ".script");
            writeText(file, headerOf(options.seed, index, plan.setup, file.string(), storeCopy.string()) + scriptSoFar);
        }
        const std::vector<std::string>& trace = run.game().engine().trace().lines();
        for (const std::string& line : trace) result.traceDigest = digestLine(result.traceDigest, line);
        result.traceLines += static_cast<long>(trace.size());
        result.frames += run.framesRun();
        result.sessions = index + 1;
        if (options.keepSessions) result.records.push_back({plan.setup, commands, trace});
    }
    return result;
}

// The event is 0-based over the run and the command 1-based within the session, so a fault on the
// very first command reads as event 0, command 1.
std::string failureReport(std::uint64_t seed, const PlayFailure& f) {
    std::string text = "randomplay: FAILED with seed " + std::to_string(seed) + " in session " +
                       std::to_string(f.session) + " at event " + std::to_string(f.event) + " of the run (command " +
                       std::to_string(f.script.size()) + " of the session)\n";
    text += "randomplay: " + f.what + "\n";
    text += "randomplay: the session's script is in " + f.scriptFile.string() + "; replay it with\n  " +
            f.setup.replayCommand(f.scriptFile.string(), f.storeCopy.string()) + "\n";
    const bool shrunk = !f.shrunk.empty();
    const std::vector<host::ScriptCommand>& shown = shrunk ? f.shrunk : f.script;
    if (shrunk) {
        std::filesystem::path shrunkFile = f.scriptFile;
        shrunkFile.replace_extension(".shrunk.script");
        text += "randomplay: cut down to " + std::to_string(f.shrunk.size()) + " commands (" + shrunkFile.string() +
                "), which break the same rule: " + f.shrunkWhat + "\n";
    }
    constexpr size_t kShown = 200;
    // The end is what gets shown, because the failing command is the last one: of 450 commands the
    // first 250 are left out.
    const size_t from = shown.size() > kShown ? shown.size() - kShown : 0;
    text += "randomplay: " +
            std::string(from > 0 ? "the last " + std::to_string(kShown) + " commands" : "the script") + ":\n";
    text += scriptText(std::vector<host::ScriptCommand>(shown.begin() + static_cast<long>(from), shown.end()));
    return text;
}

}  // namespace randomplay
