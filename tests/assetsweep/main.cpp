// assetsweep: every file of the asset pack, once missing and once corrupt, in
// a headless run of the real detective program that reaches the scene using
// it (SweepTable.h). Each run must exit with status 0 (no crash), and show an
// `error` trace line naming the file. Sounds are not played headless (no
// audio device opens), so for a sound the run must only go on to the end of
// its script; so must a run without the font.
//
//   assetsweep --detective PROGRAM --pack DIR --work DIR --group NAME
//   assetsweep --pack DIR --check-table
//
// Exit status: 0 every run passed (or the table covers the manifest), 1 a run
// failed, 2 bad options or an unreadable manifest.

#include <fstream>
#include <iostream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "tests/assetsweep/Manifest.h"
#include "tests/assetsweep/PackCopy.h"
#include "tests/assetsweep/ProgramRun.h"
#include "tests/assetsweep/SweepTable.h"

namespace {

using namespace assetsweep;

struct Options {
    std::filesystem::path detective;
    std::filesystem::path pack;
    std::filesystem::path work;
    std::string group;
    bool checkTable = false;
};

// Prints the reason before returning nothing, which main turns into status 2. With --check-table
// the pack alone is enough. An option given twice keeps its last value.
std::optional<Options> parse(int argc, char** argv) {
    Options options;
    for (int i = 1; i < argc; ++i) {
        const std::string option = argv[i];
        // An option that stands last without its value matches no branch below and is reported as
        // bad. The next word is taken as the value whatever it looks like, so `--pack --work`
        // names a folder `--work`.
        const bool hasValue = i + 1 < argc;
        if (option == "--check-table") {
            options.checkTable = true;
        } else if (option == "--detective" && hasValue) {
            options.detective = argv[++i];
        } else if (option == "--pack" && hasValue) {
            options.pack = argv[++i];
        } else if (option == "--work" && hasValue) {
            options.work = argv[++i];
        } else if (option == "--group" && hasValue) {
            options.group = argv[++i];
        } else {
            std::cerr << "assetsweep: bad option '" << option << "'\n";
            return std::nullopt;
        }
    }
    if (options.pack.empty() ||
        (!options.checkTable && (options.detective.empty() || options.work.empty() || options.group.empty()))) {
        std::cerr << "usage: assetsweep --detective PROGRAM --pack DIR --work DIR --group NAME\n"
                     "       assetsweep --pack DIR --check-table\n";
        return std::nullopt;
    }
    return options;
}

// A file that cannot be opened gives no lines, the same as an empty one.
std::vector<std::string> readLines(const std::filesystem::path& path) {
    std::vector<std::string> lines;
    std::ifstream in(path);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

// The text of a trace line after its frame number.
std::string afterFrame(const std::string& line) {
    // A line without a space gives empty text, which matches neither prefix that `judge` looks
    // for.
    const size_t space = line.find(' ');
    return space == std::string::npos ? std::string() : line.substr(space + 1);
}

struct Verdict {
    bool passed = false;
    std::string summary;
    std::string details;
};

// Weighs the trace, which is the program's standard output as runProgram stored it, together with
// how the process ended. Each state line replaces the one before, so the goal is compared with the
// last; with no state line the goal is not reached.
Verdict judge(const SweepEntry& entry, const ProgramOutcome& outcome, const std::filesystem::path& folder) {
    const std::vector<std::string> trace = readLines(folder / "trace.txt");
    std::vector<std::string> errorLines;
    bool namesFile = false;
    std::string lastState;
    for (const std::string& line : trace) {
        const std::string text = afterFrame(line);
        if (text.starts_with("error ")) {
            errorLines.push_back(line);
            namesFile = namesFile || text.find(entry.file.name) != std::string::npos;
        }
        if (text.starts_with("state ")) lastState = text;
    }
    const bool reachedGoal = lastState.starts_with(goalFor(entry.scenario));
    const bool clean = outcome.started && outcome.exited && outcome.status == 0;
    const bool sound = entry.file.kind == AssetKind::Sound;
    const bool mustGoOn = sound || entry.file.kind == AssetKind::Font;
    Verdict verdict;
    // Every kind needs a start and exit status 0. A picture or particles file also needs an error
    // line with its name, a sound needs the goal instead, and a font needs both. So a picture's
    // run can pass although its summary says that it stopped short.
    verdict.passed = clean && (sound || namesFile) && (!mustGoOn || reachedGoal);
    verdict.summary = describe(outcome) + "; " +
                      (sound ? std::string(namesFile ? "an error line names it" : "no error line (not played headless)")
                             : std::string(namesFile ? "error line names it" : "NO error line names it")) +
                      "; " + (reachedGoal ? "played on to the end" : "stopped short of " + goalFor(entry.scenario));
    if (!verdict.passed) {
        std::ostringstream details;
        details << "    folder: " << folder.string() << "\n";
        for (const std::string& line : errorLines) details << "    trace: " << line << "\n";
        // At most the last five lines are shown: a trace of 12 starts at index 7. The size is
        // compared first because it is unsigned, and 3 - 5 would wrap round to a huge index and
        // show none.
        const size_t from = trace.size() > 5 ? trace.size() - 5 : 0;
        for (size_t i = from; i < trace.size(); ++i) details << "    trace end: " << trace[i] << "\n";
        for (const std::string& line : readLines(folder / "stderr.txt")) details << "    stderr: " << line << "\n";
        verdict.details = details.str();
    }
    return verdict;
}

// Takes one run from making the pack to printing the verdict. `makePackCopy` must come first: it
// creates `folder` on the way to `folder/pack`, and the script, the store and the outputs are then
// written there. A folder kept from a failed run can be used again, as the copy is made afresh and
// the other files are overwritten.
bool sweepOne(const Options& options, const std::vector<PackFile>& files, const SweepEntry& entry, Change change,
              const std::filesystem::path& folder) {
    std::string error;
    const std::filesystem::path copy = folder / "pack";
    if (!makePackCopy(options.pack, files, copy, entry.file.name, change, error)) {
        std::cout << "FAIL " << changeName(change) << " " << entry.file.name << ": " << error << "\n";
        return false;
    }
    // The unnamed streams here and below are destroyed at the end of their statements, which
    // flushes and closes the files before the program is started to read them.
    std::ofstream(folder / "run.script") << "# " << changeName(change) << " " << entry.file.name << ", "
                                        << scenarioName(entry.scenario) << "\n"
                                        << scriptFor(entry.scenario);
    std::ofstream(folder / "store") << storeTextFor(entry.scenario);
    const ProgramOutcome outcome =
        runProgram(options.detective,
                   {"--headless", "--script", (folder / "run.script").string(), "--assets", copy.string(), "--store",
                    (folder / "store").string()},
                   folder / "trace.txt", folder / "stderr.txt");
    const Verdict verdict = judge(entry, outcome, folder);
    std::cout << (verdict.passed ? "ok   " : "FAIL ") << changeName(change) << " " << kindName(entry.file.kind) << " \""
              << entry.file.name << "\" (" << scenarioName(entry.scenario) << "): " << verdict.summary << "\n"
              << verdict.details;
    // Passing runs leave nothing behind; a failing one keeps its folder to look into.
    if (verdict.passed) std::filesystem::remove_all(folder);
    return verdict.passed;
}

// Lists the names on which table and manifest differ, then counts each group's files. A group
// without files ends the check at once with 1, since a sweep of it would make no run and so report
// no failure.
int checkTable(const std::vector<SweepEntry>& entries, const std::vector<std::string>& unused,
               const std::vector<std::string>& unlisted) {
    for (const std::string& name : unused) std::cout << "assetsweep: no scenario uses \"" << name << "\"\n";
    for (const std::string& name : unlisted)
        std::cout << "assetsweep: \"" << name << "\" has a scenario but is not in the manifest\n";
    for (const std::string& group : sweepGroups()) {
        long count = 0;
        for (const SweepEntry& entry : entries) count += entry.group == group;
        std::cout << "assetsweep: group " << group << ": " << count << " files\n";
        if (count == 0) {
            std::cout << "assetsweep: group " << group << " sweeps nothing\n";
            return 1;
        }
    }
    std::cout << "assetsweep: " << entries.size() << " files, each with a scenario\n";
    return unused.empty() && unlisted.empty() ? 0 : 1;
}

}  // namespace

// Both modes need the manifest and the assigned scenarios. The table check leaves before the group
// is looked at, so it works without --group.
int main(int argc, char** argv) {
    const std::optional<Options> options = parse(argc, argv);
    if (!options) return 2;
    std::string error;
    const std::optional<std::vector<PackFile>> files = readManifest(options->pack, error);
    if (!files) {
        std::cerr << "assetsweep: " << error << "\n";
        return 2;
    }
    std::vector<std::string> unused, unlisted;
    const std::vector<SweepEntry> entries = assignScenarios(*files, unused, unlisted);
    if (options->checkTable) return checkTable(entries, unused, unlisted);

    // Without this test a mistyped group would match no entry, and the program would end with 0
    // after no runs.
    bool known = false;
    for (const std::string& group : sweepGroups()) known = known || group == options->group;
    if (!known) {
        std::cerr << "assetsweep: no group '" << options->group << "'\n";
        return 2;
    }
    long runs = 0, failures = 0, swept = 0;
    for (const SweepEntry& entry : entries) {
        if (entry.group != options->group) continue;
        ++swept;
        // Both runs of a file share its number within the group: the second file uses `missing-2`
        // and `corrupt-2`. The number keeps the slash of a name such as `fonts/Marker Felt.ttf`
        // out of the folder's name.
        for (Change change : {Change::Missing, Change::Corrupt}) {
            const std::filesystem::path folder =
                options->work / options->group / (std::string(changeName(change)) + "-" + std::to_string(swept));
            ++runs;
            // A failed run is counted and the sweep goes on, so one call reports the group's other
            // failures too.
            failures += !sweepOne(*options, *files, entry, change, folder);
        }
    }
    std::cout << "assetsweep: group " << options->group << ": " << swept << " files, " << runs << " runs, "
              << failures << " failed\n";
    return failures == 0 ? 0 : 1;
}
