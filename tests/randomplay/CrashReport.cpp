/*
 * Leaves a replayable script behind when the process dies. arm() sets the output path and installs
 * the handlers, watch() lends the two texts, and a fatal signal or the sanitizer's death callback
 * runs report(), which sends the header to standard error and both texts to the file. They meet
 * only in globals, because a handler takes no arguments of its own.
 */
#include "tests/randomplay/CrashReport.h"

#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <cstring>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/common_interface_defs.h>
#endif

namespace randomplay {
namespace {

constexpr size_t kPathSize = 4096;
char reportPath[kPathSize];
const std::string* volatile watchedHeader = nullptr;
const std::string* volatile watchedScript = nullptr;
volatile sig_atomic_t reported = 0;

void writeAll(int fd, const char* data, size_t size) {
    // A short write carries on with the rest; an error or a zero return gives up, so a bad
    // descriptor cannot hang the dying process.
    while (size > 0) {
        const ssize_t n = ::write(fd, data, size);
        if (n <= 0) return;
        data += n;
        size -= static_cast<size_t>(n);
    }
}

void writeText(int fd, const char* text) { writeAll(fd, text, std::strlen(text)); }

void report() {
    if (reported) return;
    reported = 1;
    const std::string* header = watchedHeader;
    const std::string* script = watchedScript;
    if (!header || !script) return;
    writeText(2, "\nrandomplay: the game died during this session\n");
    writeAll(2, header->data(), header->size());
    writeText(2, "randomplay: the session's script up to the command that died is in ");
    writeText(2, reportPath);
    writeText(2, "\n");
    const int fd = ::open(reportPath, O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (fd < 0) return;
    writeAll(fd, header->data(), header->size());
    writeAll(fd, script->data(), script->size());
    ::close(fd);
}

void onSignal(int signal) {
    report();
    // SA_RESETHAND restored the default action: die of the same signal.
    ::raise(signal);
}

}  // namespace

void CrashReport::arm(const std::string& file) {
    // The last byte is never written and stays zero, so an overlong path is cut but still
    // terminated.
    std::strncpy(reportPath, file.c_str(), kPathSize - 1);
    static bool installed = false;
    if (installed) return;
    installed = true;
    struct sigaction action {};
    action.sa_handler = onSignal;
    // SA_NODEFER leaves the signal unblocked in its own handler, so the raise() in onSignal()
    // takes effect at once.
    action.sa_flags = SA_RESETHAND | SA_NODEFER;
    sigemptyset(&action.sa_mask);
#if defined(__SANITIZE_ADDRESS__)
    // The sanitizers catch the faults themselves and report before they die.
    __sanitizer_set_death_callback(report);
    for (int signal : {SIGABRT}) ::sigaction(signal, &action, nullptr);
#else
    for (int signal : {SIGSEGV, SIGABRT, SIGBUS, SIGFPE, SIGILL}) ::sigaction(signal, &action, nullptr);
#endif
}

void CrashReport::watch(const std::string* header, const std::string* script) {
    watchedHeader = header;
    watchedScript = script;
}

void CrashReport::disarm() { watch(nullptr, nullptr); }

}  // namespace randomplay
