// script_check DETECTIVE NAME.script NAME.expect
//
// Runs one headless scenario in the current folder (the test's own under the
// build tree): `DETECTIVE --headless --script NAME.script`, with the options
// the script's directives ask for, its trace into NAME.trace and its standard
// error into NAME.stderr. Then checks the exit status, the expected lines and
// the files the run must leave. Exit 0 when all hold; otherwise 1 with a
// report that shows each expectation, what was found instead, and the tails
// of the run's output.

#include <spawn.h>
#include <sys/wait.h>
#include <fcntl.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "tests/scripts/checker/Directives.h"
#include "tests/scripts/checker/Expectations.h"

// Passed to the child, which so runs with the checker's own environment.
extern char** environ;

namespace {

namespace fs = std::filesystem;

// No value means the file could not be opened; an empty file gives an empty string, and callers
// tell the two apart.
std::optional<std::string> readFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    return std::string{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// When ran is false, failure holds the reason and the other fields keep their defaults. When the
// run was ended by a signal, status stays -1.
struct RunResult {
    bool ran = false;
    int status = -1;  // the exit status, when it exited
    int signal = 0;   // the signal that ended it, when one did
    std::string failure;
};

// Starts the command with its output sent to the two files, waits for it to end and sorts out how
// it ended. There is no time limit: a run that never ends holds the checker too.
RunResult run(const std::vector<std::string>& command, const fs::path& out, const fs::path& err) {
    RunResult result;
    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    // Reading standard input gives the run an immediate end of file instead of waiting on a
    // terminal.
    posix_spawn_file_actions_addopen(&files, 0, "/dev/null", O_RDONLY, 0);
    // O_TRUNC empties the file, so no lines of an earlier run are left to be checked.
    posix_spawn_file_actions_addopen(&files, 1, out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_addopen(&files, 2, err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    std::vector<char*> argv;
    // The pointers borrow the strings in command, which must stay unchanged until the spawn is
    // done. The null added after them marks the end of the list.
    for (const std::string& word : command) argv.push_back(const_cast<char*>(word.c_str()));
    argv.push_back(nullptr);
    pid_t pid = 0;
    // posix_spawn does not search PATH, so the program must be given as a path. It returns the
    // error number instead of setting errno, which is why the message below uses the returned
    // value.
    const int spawned = posix_spawn(&pid, argv[0], &files, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&files);
    if (spawned != 0) {
        result.failure = "cannot start " + command[0] + ": " + std::strerror(spawned);
        return result;
    }
    int status = 0;
    while (waitpid(pid, &status, 0) < 0) {
        // EINTR means only that a signal interrupted the wait, so the wait is repeated; other
        // errors end it.
        if (errno != EINTR) {
            result.failure = std::string("cannot wait for the run: ") + std::strerror(errno);
            return result;
        }
    }
    result.ran = true;
    if (WIFEXITED(status)) result.status = WEXITSTATUS(status);
    if (WIFSIGNALED(status)) result.signal = WTERMSIG(status);
    return result;
}

std::string tail(const std::vector<std::string>& lines, size_t count) {
    std::string out;
    // With 45 lines and a count of 40, from is 5 and the first line shown is numbered 6. The
    // numbers are those of the whole stream, so they agree with the ones in the check's report.
    const size_t from = lines.size() > count ? lines.size() - count : 0;
    if (from > 0) out += "    ... (" + std::to_string(from) + " lines before)\n";
    for (size_t i = from; i < lines.size(); ++i) out += "    " + std::to_string(i + 1) + ": " + lines[i] + "\n";
    if (lines.empty()) out += "    (nothing)\n";
    return out;
}

// The reason a file the script must leave is not right, or empty.
std::string fileProblem(const std::string& name) {
    const std::optional<std::string> bytes = readFile(name);
    if (!bytes) return name + " was not written";
    if (bytes->empty()) return name + " is empty";
    static const std::string pngSignature("\x89PNG\r\n\x1a\n", 8);
    // compare() stops at the end of the file's bytes, so a file shorter than the signature counts
    // as different and is not read past its end.
    if (fs::path(name).extension() == ".png" && bytes->compare(0, pngSignature.size(), pngSignature) != 0)
        return name + " is not a PNG file";
    return {};
}

int fail(const std::string& what) {
    std::cerr << "script_check: " << what << "\n";
    return 1;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 4) return fail("usage: script_check DETECTIVE NAME.script NAME.expect");
    const std::string detective = argv[1];
    const fs::path script = argv[2];
    const fs::path expectFile = argv[3];
    // "scenes/Level.script" gives "Level", so the run's output goes to Level.trace and
    // Level.stderr in the current folder.
    const std::string name = script.stem().string();

    // The script's directives and the expectations are both read and parsed before anything is
    // started, so a mistake in either is reported without a run and without removing files.
    const std::optional<std::string> scriptText = readFile(script);
    if (!scriptText) return fail("cannot read " + script.string());
    const scriptcheck::ParsedDirectives directives = scriptcheck::parseDirectives(*scriptText);
    if (directives.error) return fail(script.string() + ":" + *directives.error);
    const std::optional<std::string> expectText = readFile(expectFile);
    if (!expectText) return fail("cannot read " + expectFile.string() + " (every NAME.script needs a NAME.expect)");
    const scriptcheck::ParsedExpectations expected = scriptcheck::parseExpectations(*expectText);
    if (expected.error) return fail(expectFile.string() + ":" + *expected.error);

    std::vector<std::string> command{detective, "--headless", "--script", fs::absolute(script).string()};
    if (directives.directives.window) {
        command.push_back("--window");
        command.push_back(*directives.directives.window);
    }
    // A file left by an earlier run would otherwise pass for one this run wrote. Removing a file
    // that does not exist is not an error.
    for (const std::string& file : directives.directives.files) fs::remove(file);

    const fs::path traceFile = name + ".trace";
    const fs::path stderrFile = name + ".stderr";
    const RunResult result = run(command, traceFile, stderrFile);
    if (!result.ran) return fail(result.failure);

    // An output file that cannot be read counts as having no lines, so required lines are reported
    // missing.
    const std::vector<std::string> trace = scriptcheck::splitLines(readFile(traceFile).value_or(""));
    const std::vector<std::string> errors = scriptcheck::splitLines(readFile(stderrFile).value_or(""));
    const scriptcheck::CheckResult lines = scriptcheck::check(expected.items, trace, errors);

    bool passed = lines.passed;
    std::string report;
    const int wanted = directives.directives.exitStatus;
    // The signal is looked at first, because a killed run has no exit status and would be reported
    // as -1.
    if (result.signal != 0) {
        passed = false;
        report += "  the run was killed by signal " + std::to_string(result.signal) + " (" +
                  strsignal(result.signal) + "), expected exit status " + std::to_string(wanted) + "\n";
    } else if (result.status != wanted) {
        passed = false;
        report += "  exit status " + std::to_string(result.status) + ", expected " + std::to_string(wanted) + "\n";
    }
    // File problems are added to the report even when the status is already wrong, so one run
    // shows all that failed.
    for (const std::string& file : directives.directives.files) {
        if (std::string problem = fileProblem(file); !problem.empty()) {
            passed = false;
            report += "  " + problem + "\n";
        }
    }

    std::cout << "script." << name << ": ran";
    for (const std::string& word : command) std::cout << " " << word;
    std::cout << "\n  in " << fs::current_path().string() << "\n";
    // The report on every expectation is printed for a passing run too; the tails of the output
    // are added only on failure.
    std::cout << report << "expectations (" << expectFile.string() << "):\n" << lines.report;
    if (!passed) {
        std::cout << "the trace (" << traceFile.string() << "), last lines:\n" << tail(trace, 40);
        std::cout << "standard error (" << stderrFile.string() << "):\n" << tail(errors, 20);
        std::cout << "script." << name << ": FAILED\n";
        return 1;
    }
    std::cout << "script." << name << ": passed\n";
    return 0;
}
