/*
 * Feeds a FramePacer made-up time points, so no test sleeps or depends on how fast the machine
 * runs. The first beginFrame call in each test sets the baseline at start; later calls return the
 * step in seconds, and nextFrameDue gives the deadline left by the latest call.
 */
#include "host/desktop/FramePacer.h"

#include <gtest/gtest.h>

namespace {

using Clock = host::FramePacer::Clock;
using std::chrono::milliseconds;

constexpr double interval = 1.0 / 60.0;

class FramePacerTest : public ::testing::Test {
protected:
    host::FramePacer pacer{0.1};
    Clock::time_point start = Clock::time_point() + std::chrono::hours(1);
    // Gives a whole number of clock ticks, because deadlines are compared with EXPECT_EQ and must
    // agree to the tick.
    static Clock::duration oneInterval() {
        return std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(interval));
    }
};

TEST_F(FramePacerTest, FirstFrameStepsOneIntervalAndIsDueOneIntervalLater) {
    EXPECT_DOUBLE_EQ(pacer.beginFrame(start, interval), interval);
    EXPECT_EQ(pacer.nextFrameDue(), start + oneInterval());
}

TEST_F(FramePacerTest, StepsTheRealTimeBetweenFrames) {
    pacer.beginFrame(start, interval);
    EXPECT_NEAR(pacer.beginFrame(start + milliseconds(20), interval), 0.020, 1e-9);
    EXPECT_NEAR(pacer.beginFrame(start + milliseconds(35), interval), 0.015, 1e-9);
}

TEST_F(FramePacerTest, AStallArrivesAsOneShortStep) {
    pacer.beginFrame(start, interval);
    EXPECT_DOUBLE_EQ(pacer.beginFrame(start + std::chrono::seconds(5), interval), 0.1);
}

TEST_F(FramePacerTest, DeadlinesAdvanceByWholeIntervalsDespiteLateWakeUps) {
    pacer.beginFrame(start, interval);
    // Woken 2 ms late each time: the deadlines stay on the grid.
    Clock::time_point now = start;
    // Frame 1 begins at start + 1 interval + 2 ms, yet the next deadline is start + 2 intervals;
    // adding an interval to now would carry the 2 ms along.
    for (int frame = 1; frame <= 10; ++frame) {
        now = pacer.nextFrameDue() + milliseconds(2);
        pacer.beginFrame(now, interval);
        EXPECT_EQ(pacer.nextFrameDue(), start + oneInterval() * (frame + 1)) << frame;
    }
}

TEST_F(FramePacerTest, FarBehindStartsAfreshInsteadOfRushing) {
    pacer.beginFrame(start, interval);
    // One second is about 60 intervals late, so the new grid begins at late.
    const Clock::time_point late = start + std::chrono::seconds(1);
    pacer.beginFrame(late, interval);
    EXPECT_EQ(pacer.nextFrameDue(), late + oneInterval());
}

TEST_F(FramePacerTest, ANewIntervalTakesEffectAtOnce) {
    pacer.beginFrame(start, interval);
    const Clock::time_point next = pacer.nextFrameDue();
    pacer.beginFrame(next, 1.0 / 30.0);
    EXPECT_EQ(pacer.nextFrameDue(),
              next + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(1.0 / 30.0)));
}

}  // namespace
