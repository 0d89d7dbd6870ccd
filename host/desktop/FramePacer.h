#pragma once
// Keeps a window-mode game at the scene manager's frame rate. Each frame
// starts with beginFrame, which gives the real time since the previous frame
// (clamped, so a stall such as a dragged window or a debugger stop arrives as
// one short step, not a leap), and the host then sleeps until nextFrameDue().
// Deadlines advance by whole intervals, so sleep jitter does not drift the
// rate; a host more than one interval late starts afresh instead of rushing
// to catch up. Times are passed in, so this is a pure calculation.

#include <chrono>

namespace host {

class FramePacer {
public:
    using Clock = std::chrono::steady_clock;

    explicit FramePacer(double maxStepSeconds = 0.1) : maxStep_(maxStepSeconds) {}

    // Seconds to step this frame, 0..maxStepSeconds; the first frame steps
    // one interval.
    double beginFrame(Clock::time_point now, double intervalSeconds);
    Clock::time_point nextFrameDue() const { return due_; }

private:
    double maxStep_;
    bool started_ = false;
    Clock::time_point last_;
    Clock::time_point due_;
};

}  // namespace host
