// Update cost alone: the busiest search scene advanced frame by frame
// (timers, actions, particles, the clock) with no renderer attached. Goals:
// under 0.1 ms a frame, and no heap allocation in a frame once the scene runs
// steadily. This program counts every allocation (AllocationCounter.cpp
// replaces operator new and wraps malloc for this program alone).

#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>

#include "bench/support/AllocationCounter.h"
#include "bench/support/GoalReporter.h"
#include "bench/support/Scenes.h"
#include "host/session/GameSession.h"

namespace {

// Ten seconds of play after the streak: ten ticks of the clock, the bursts
// burnt out, the labels landed, the hint effects glowing on.
constexpr int kSteadyFrames = 600;

class UpdateRig {
public:
    static UpdateRig& get() {
        static UpdateRig rig;
        return rig;
    }
    const std::string& error() const { return error_; }
    bool rewind() {
        std::string why;
        if (!bench::playToBusyMoment(session_, &why)) error_ = why;
        return error_.empty();
    }
    host::GameSession& session() { return session_; }

private:
    UpdateRig() {
        session_.start();
        session_.frame();
        session_.engine().trace().setRecording(false);
    }
    host::GameSession session_;
    std::string error_;
};

struct Allocations {
    std::uint64_t news = 0;
    std::uint64_t blocks = 0;
    long framesWithAny = 0;
};

// One frame an iteration over `window` frames from the busy moment, a fresh
// scene (set up with the clock stopped) for each window.
void updateOver(benchmark::State& state, int window) {
    UpdateRig& rig = UpdateRig::get();
    if (!rig.error().empty()) return state.SkipWithError(rig.error().c_str());
    host::GameSession& session = rig.session();
    Allocations seen;
    long frames = 0;
    int left = 0;
    for (auto _ : state) {
        if (left == 0) {
            state.PauseTiming();
            if (!rig.rewind()) return state.SkipWithError(rig.error().c_str());
            left = window;
            state.ResumeTiming();
        }
        const std::uint64_t news = bench::allocationCount();
        const std::uint64_t blocks = bench::mallocCount();
        session.frame();
        const std::uint64_t newsNow = bench::allocationCount();
        const std::uint64_t blocksNow = bench::mallocCount();
        seen.news += newsNow - news;
        seen.blocks += blocksNow - blocks;
        seen.framesWithAny += blocksNow != blocks;
        ++frames;
        --left;
    }
    state.counters["allocs_per_frame"] = static_cast<double>(seen.news) / frames;
    state.counters["mallocs_per_frame"] = static_cast<double>(seen.blocks) / frames;
    state.counters["frames_allocating"] = static_cast<double>(seen.framesWithAny) / frames;
    state.counters["frames"] = static_cast<double>(frames);
}

void BM_UpdateBusySearch(benchmark::State& state) { updateOver(state, bench::kBusyFrames); }
BENCHMARK(BM_UpdateBusySearch)->Unit(benchmark::kMicrosecond)->MinTime(1.0)->Repetitions(3)->ReportAggregatesOnly(true);

void BM_UpdateSteadySearch(benchmark::State& state) { updateOver(state, kSteadyFrames); }
BENCHMARK(BM_UpdateSteadySearch)->Unit(benchmark::kMicrosecond)->MinTime(1.0);

}  // namespace

int main(int argc, char** argv) {
    using Compare = bench::Goal::Compare;
    return bench::runBenchmarks(
        argc, argv,
        {
            {"update, busiest search frame", "BM_UpdateBusySearch", "", "ms", Compare::Below, 0.1, 1, 4},
            {"update, search frame over 10 s", "BM_UpdateSteadySearch", "", "ms", Compare::Below, 0.1, 1, 4},
            {"heap allocations a frame, busiest", "BM_UpdateBusySearch", "allocs_per_frame", "", Compare::AtMost, 0,
             1, 3},
            {"heap allocations a frame, over 10 s", "BM_UpdateSteadySearch", "allocs_per_frame", "",
             Compare::AtMost, 0, 1, 3},
            {"malloc blocks a frame (C and C++), over 10 s", "BM_UpdateSteadySearch", "mallocs_per_frame", "",
             Compare::None, 0, 1, 3},
        });
}
