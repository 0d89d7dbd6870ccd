/*
 * Runs a program as a child process in a given folder and times it, from just before the fork, to
 * the closing of a wanted file and to its exit. The folder is watched before the child starts, so
 * that an early file still leaves its event. One loop then waits on the watch and the child's
 * process descriptor, and reaps the child for its status and peak memory. Failures come back as
 * text in the result's error.
 */
#include "bench/support/ChildRun.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/inotify.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstring>
#include <map>

extern char** environ;

namespace bench {
namespace {

using Clock = std::chrono::steady_clock;

double msSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// Entries are keyed by name and later ones win, so an extra HOME replaces the inherited one
// instead of standing beside it. Entries without an equals sign are dropped.
std::vector<std::string> mergedEnvironment(const std::vector<std::string>& extra) {
    std::map<std::string, std::string> vars;
    const auto add = [&vars](const std::string& entry) {
        const size_t eq = entry.find('=');
        if (eq != std::string::npos) vars[entry.substr(0, eq)] = entry;
    };
    for (char** e = environ; *e; ++e) add(*e);
    for (const std::string& entry : extra) add(entry);
    std::vector<std::string> out;
    for (auto& [name, entry] : vars) out.push_back(entry);
    return out;
}

// The length test comes first: it keeps the subtraction below from wrapping and stops prefix and
// suffix from sharing characters. SDL_window with -00000001.bmp needs at least 10 + 13 = 23
// characters. An empty prefix or suffix fits any name.
bool matches(const std::string& name, const ChildSpec& spec) {
    return name.size() >= spec.filePrefix.size() + spec.fileSuffix.size() &&
           name.compare(0, spec.filePrefix.size(), spec.filePrefix) == 0 &&
           name.compare(name.size() - spec.fileSuffix.size(), spec.fileSuffix.size(), spec.fileSuffix) == 0;
}

// True when a watched file was closed after writing.
bool sawFile(int watch, const ChildSpec& spec) {
    alignas(inotify_event) char buffer[4096];
    bool seen = false;
    for (;;) {
        const ssize_t got = read(watch, buffer, sizeof buffer);
        // The watch is non-blocking, so read fails once the queue is empty. A match does not end
        // the loop; events queued behind it are drained too.
        if (got <= 0) return seen;
        for (ssize_t at = 0; at < got;) {
            const auto* event = reinterpret_cast<const inotify_event*>(buffer + at);
            if (event->len > 0 && matches(event->name, spec)) seen = true;
            // Records vary in length: a fixed header, then len bytes of padded name.
            at += static_cast<ssize_t>(sizeof(inotify_event) + event->len);
        }
    }
}

}  // namespace

ChildTimes runChild(const ChildSpec& spec) {
    ChildTimes times;
    const bool awaitFile = !spec.filePrefix.empty() || !spec.fileSuffix.empty();
    const int watch = inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    if (watch < 0 || inotify_add_watch(watch, spec.folder.c_str(), IN_CLOSE_WRITE) < 0) {
        times.error = "cannot watch " + spec.folder.string() + ": " + std::strerror(errno);
        if (watch >= 0) close(watch);
        return times;
    }
    // Everything the child needs is made before the clock starts.
    std::vector<std::string> args = {spec.program.string()};
    args.insert(args.end(), spec.args.begin(), spec.args.end());
    const std::vector<std::string> env = mergedEnvironment(spec.env);
    std::vector<char*> argv, envp;
    // These pointers lead into args and env, which must stay unchanged until execve.
    for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    for (const std::string& e : env) envp.push_back(const_cast<char*>(e.c_str()));
    argv.push_back(nullptr);
    envp.push_back(nullptr);
    const std::string folder = spec.folder.string();

    const Clock::time_point start = Clock::now();
    const pid_t pid = fork();
    if (pid == 0) {
        const int quiet = open("/dev/null", O_WRONLY);
        if (quiet >= 0) {
            dup2(quiet, STDOUT_FILENO);
            dup2(quiet, STDERR_FILENO);
        }
        // After chdir, relative names resolve from the folder, the program's own included. _exit
        // leaves the parent's exit handlers and copied stdio buffers alone.
        if (chdir(folder.c_str()) == 0) execve(argv[0], argv.data(), envp.data());
        _exit(127);
    }
    if (pid < 0) {
        times.error = std::string("cannot fork: ") + std::strerror(errno);
        close(watch);
        return times;
    }
    // A pidfd turns readable when the process ends, which wakes the poll at once.
    const int exitWatch = static_cast<int>(syscall(SYS_pidfd_open, pid, 0));
    bool killed = false;
    for (;;) {
        pollfd fds[2] = {{watch, POLLIN, 0}, {exitWatch, POLLIN, 0}};
        // Without a pidfd (an old kernel) the exit is looked for every millisecond.
        poll(fds, exitWatch >= 0 ? 2 : 1, exitWatch >= 0 ? 100 : 1);
        // A negative toFileMs means not seen yet, so only the first match is timed and signalled.
        if (awaitFile && times.toFileMs < 0 && sawFile(watch, spec)) {
            times.toFileMs = msSince(start);
            if (spec.terminateOnFile) kill(pid, SIGTERM);
        }
        int status = 0;
        rusage usage{};
        if (wait4(pid, &status, WNOHANG, &usage) == pid) {
            times.toExitMs = msSince(start);
            times.peakRssKb = usage.ru_maxrss;
            // Death by signal is folded into the status: SIGKILL, 9, gives 137.
            times.exitStatus = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
            break;
        }
        // The loop goes on after the kill, so that wait4 still reaps the child.
        if (msSince(start) > spec.timeoutSeconds * 1e3 && !killed) {
            kill(pid, SIGKILL);
            killed = true;
            times.error = "timed out";
        }
    }
    if (exitWatch >= 0) close(exitWatch);
    close(watch);
    if (times.error.empty() && awaitFile && times.toFileMs < 0) times.error = "the child wrote no such file";
    return times;
}

}  // namespace bench
