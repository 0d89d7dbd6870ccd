/*
 * Works out one frame's time step and the deadline the host sleeps until.
 */
#include "host/desktop/FramePacer.h"

#include <algorithm>

namespace host {

double FramePacer::beginFrame(Clock::time_point now, double intervalSeconds) {
    const auto interval = std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(intervalSeconds));
    const double elapsed = started_ ? std::chrono::duration<double>(now - last_).count() : intervalSeconds;
    // 10 ms late at a 16 ms interval keeps the rhythm: the next deadline is 6 ms away.
    if (!started_ || now - due_ > interval) due_ = now;
    started_ = true;
    last_ = now;
    due_ += interval;
    return std::clamp(elapsed, 0.0, maxStep_);
}

}  // namespace host
