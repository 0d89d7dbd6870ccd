// Headless replay speed: the whole game played from the title scene through
// all ten levels and back, in-process through GameSession, nothing drawn.
// Goal: at least 2000 seconds of game a second of wall time.
//
// Two views of the same run: the whole of it (the session made and started,
// the pack's pictures measured for the first time, as a run of the headless
// program does it), and the play alone on a started session.

#include <benchmark/benchmark.h>

#include <chrono>
#include <string>

#include "bench/support/GoalReporter.h"
#include "bench/support/TenLevelRun.h"
#include "host/session/GameSession.h"

namespace {

constexpr double kFrameSeconds = 1.0 / 60.0;

const bench::TenLevelScript& script() {
    static const bench::TenLevelScript loaded = bench::loadTenLevelScript();
    return loaded;
}

// Runs the script once on `session`; false, with the error set, when the run
// did not go title to title.
bool playOnce(benchmark::State& state, host::GameSession& session, long& frames) {
    const bench::ReplayResult result = bench::replay(session, script().commands);
    std::string why;
    if (!bench::playedAllTenLevels(result, &why)) {
        state.SkipWithError(why.c_str());
        return false;
    }
    frames = result.frames;
    return true;
}

void report(benchmark::State& state, long frames) {
    const double gameSeconds = static_cast<double>(frames) * kFrameSeconds;
    state.counters["game_s"] = gameSeconds;
    state.counters["frames"] = static_cast<double>(frames);
    // Game seconds a wall second: the game time of every run over the time.
    state.counters["x_realtime"] = benchmark::Counter(gameSeconds, benchmark::Counter::kIsIterationInvariantRate);
    state.SetLabel(script().source);
}

void BM_TenLevelRunWhole(benchmark::State& state) {
    if (!script().error.empty()) return state.SkipWithError(script().error.c_str());
    long frames = 0;
    for (auto _ : state) {
        host::GameSession session;
        session.start();
        if (!playOnce(state, session, frames)) return;
    }
    report(state, frames);
}
BENCHMARK(BM_TenLevelRunWhole)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->MinTime(2.0)
    ->Repetitions(3)
    ->ReportAggregatesOnly(true);

void BM_TenLevelRunPlayOnly(benchmark::State& state) {
    if (!script().error.empty()) return state.SkipWithError(script().error.c_str());
    long frames = 0;
    for (auto _ : state) {
        state.PauseTiming();
        {
            host::GameSession session;
            session.start();
            state.ResumeTiming();
            if (!playOnce(state, session, frames)) return;
            state.PauseTiming();
        }  // the session's teardown is not play
        state.ResumeTiming();
    }
    report(state, frames);
}
BENCHMARK(BM_TenLevelRunPlayOnly)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->MinTime(2.0)
    ->Repetitions(3)
    ->ReportAggregatesOnly(true);

}  // namespace

int main(int argc, char** argv) {
    using Compare = bench::Goal::Compare;
    return bench::runBenchmarks(
        argc, argv,
        {
            {"ten-level run, game time", "BM_TenLevelRunWhole", "game_s", "s", Compare::None, 0, 1, 1},
            {"ten-level run, wall time (whole run)", "BM_TenLevelRunWhole", "", "ms", Compare::None, 0, 1, 2},
            {"headless replay speed (whole run)", "BM_TenLevelRunWhole", "x_realtime", "x", Compare::AtLeast, 2000,
             1, 0},
            {"headless replay speed (play only)", "BM_TenLevelRunPlayOnly", "x_realtime", "x", Compare::AtLeast,
             2000, 1, 0},
        });
}
