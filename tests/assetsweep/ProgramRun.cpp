/*
 * Starts a program from an argument list, waits until it ends and sorts the result into three
 * cases: not started, exited, or killed by a signal. `describe` tests them in that order, because
 * `status` has a meaning only after a start, and which meaning depends on `exited`.
 */
#include "tests/assetsweep/ProgramRun.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>

#include <cerrno>
#include <cstring>

extern char** environ;

namespace assetsweep {

ProgramOutcome runProgram(const std::filesystem::path& program, const std::vector<std::string>& arguments,
                          const std::filesystem::path& out, const std::filesystem::path& err) {
    ProgramOutcome outcome;
    std::vector<std::string> words = {program.string()};
    words.insert(words.end(), arguments.begin(), arguments.end());
    std::vector<char*> argv;
    // These pointers lead into the strings of `words`, which must stay unchanged until the spawn;
    // the list ends with a null pointer, as the call requires.
    for (std::string& word : words) argv.push_back(word.data());
    argv.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_addopen(&actions, 2, err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    pid_t pid = 0;
    const int failed = posix_spawn(&pid, program.c_str(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    // posix_spawn returns the error number itself instead of setting errno.
    if (failed != 0) {
        outcome.error = "cannot start " + program.string() + ": " + std::strerror(failed);
        return outcome;
    }
    outcome.started = true;
    int status = 0;
    // A signal handled by this process can interrupt the wait, which is then taken up again.
    while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
    outcome.exited = WIFEXITED(status);
    outcome.status = outcome.exited ? WEXITSTATUS(status) : WTERMSIG(status);
    return outcome;
}

std::string describe(const ProgramOutcome& outcome) {
    if (!outcome.started) return outcome.error;
    if (!outcome.exited) return std::string("killed by signal ") + std::to_string(outcome.status) + " (" +
                                strsignal(outcome.status) + ")";
    return "exit status " + std::to_string(outcome.status);
}

}  // namespace assetsweep
