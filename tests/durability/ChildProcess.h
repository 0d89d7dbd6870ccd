#pragma once
// A forked child that reports small records to its parent through a pipe. A
// record is written with one write() of 8 bytes, which a pipe never splits, so
// a child killed at any moment leaves only whole records behind. The child
// never returns into the test framework: it ends with _exit. The destructor
// kills and reaps a child still running.

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <functional>
#include <optional>
#include <stdexcept>
#include <vector>

namespace durability {

struct Report {
    std::int32_t kind = 0;
    std::int32_t value = 0;
};

inline void sendReport(int fd, Report report) {
    // A failed report can only mean the parent has gone: nothing to tell.
    [[maybe_unused]] const ssize_t sent = ::write(fd, &report, sizeof report);
}

class ChildProcess {
public:
    // Runs body(report descriptor) in the child; exit status 0 when it returns.
    explicit ChildProcess(const std::function<void(int)>& body) {
        int fds[2];
        if (::pipe2(fds, O_CLOEXEC) != 0) throw std::runtime_error("pipe2 failed");
        pid_ = ::fork();
        if (pid_ < 0) throw std::runtime_error("fork failed");
        if (pid_ == 0) {
            ::close(fds[0]);
            try {
                body(fds[1]);
            } catch (...) {
                ::_exit(70);
            }
            ::_exit(0);
        }
        ::close(fds[1]);
        reports_ = fds[0];
    }
    ~ChildProcess() {
        if (pid_ > 0 && !status_) {
            ::kill(pid_, SIGKILL);
            wait();
        }
        ::close(reports_);
    }
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;

    pid_t pid() const { return pid_; }

    // The next record, or nothing when the child ended or stayed silent that long.
    std::optional<Report> nextReport(int timeoutMs) {
        pollfd ready{reports_, POLLIN, 0};
        if (::poll(&ready, 1, timeoutMs) <= 0) return std::nullopt;
        Report report;
        if (::read(reports_, &report, sizeof report) != sizeof report) return std::nullopt;
        return report;
    }

    // Every record still in the pipe once the child has ended.
    std::vector<Report> remainingReports() {
        std::vector<Report> reports;
        Report report;
        while (::read(reports_, &report, sizeof report) == sizeof report) reports.push_back(report);
        return reports;
    }

    void killNow() { ::kill(pid_, SIGKILL); }

    // The waitpid status (WIFSIGNALED and so on).
    int wait() {
        if (!status_) {
            int status = 0;
            while (::waitpid(pid_, &status, 0) < 0 && errno == EINTR) {
            }
            status_ = status;
        }
        return *status_;
    }

private:
    pid_t pid_ = -1;
    int reports_ = -1;
    std::optional<int> status_;
};

inline bool killedBySigkill(int status) { return WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL; }

}  // namespace durability
