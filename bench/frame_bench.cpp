// Frame cost of the busiest search scene, updated and drawn into the headless
// software renderer, against a plain SDL loop drawing the same quads with the
// same textures in the same order (recorded once from our scene). The goal:
// our frame costs at most 1.10 times the plain loop's.
//
// Both are measured frame by frame in one benchmark, taking turns (which goes
// first swaps every round), so that whatever else the machine does falls on
// both alike; the two single benchmarks after it give the same figures alone.

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <memory>
#include <optional>
#include <string>

#include "bench/support/GoalReporter.h"
#include "bench/support/PlainSdlLoop.h"
#include "bench/support/RecordingBackend.h"
#include "bench/support/Scenes.h"
#include "engine/sdl/SdlRenderer.h"
#include "host/session/GameSession.h"

namespace {

using Clock = std::chrono::steady_clock;
constexpr engine::Size kWindow{1024, 768};

// One session for the whole program: the game, our renderer, the recording
// of the busy frames and the plain loop loaded with them.
class FrameRig {
public:
    static FrameRig& get() {
        static FrameRig rig;
        return rig;
    }

    const std::string& error() const { return error_; }

    // A fresh busy scene, our renderer attached: each ourFrame() then draws.
    bool rewind() {
        session_.engine().setRenderer(renderer_.get());
        std::string why;
        if (!bench::playToBusyMoment(session_, &why)) error_ = why;
        return error_.empty();
    }
    void ourFrame() {
        session_.frame();
        SDL_RenderFlush(renderer_->sdlRenderer());
    }
    int ourDrawCalls() const { return renderer_->drawCalls(); }
    engine::SdlRenderer& renderer() { return *renderer_; }
    bench::PlainSdlLoop& plain() { return *plain_; }

private:
    static host::SessionOptions options() {
        host::SessionOptions o;
        o.window = kWindow;
        return o;
    }

    FrameRig() : session_(options()) {
        session_.start();
        session_.frame();
        // The trace would keep every line of every round.
        session_.engine().trace().setRecording(false);
        renderer_ = engine::SdlRenderer::headless(kWindow, session_.metrics());
        if (!renderer_) {
            error_ = "no headless renderer";
            return;
        }
        bench::RecordingBackend recorder;
        session_.engine().setRenderer(&recorder);
        std::string why;
        if (!bench::playToBusyMoment(session_, &why)) {
            error_ = why;
            return;
        }
        recorder.clear();
        session_.frames(bench::kBusyFrames);
        session_.engine().setRenderer(nullptr);
        plain_.emplace(session_.options().assets, kWindow);
        plain_->load(recorder.frames());
        if (!plain_->error().empty()) error_ = plain_->error();
    }

    host::GameSession session_;
    std::unique_ptr<engine::SdlRenderer> renderer_;
    std::optional<bench::PlainSdlLoop> plain_;
    std::string error_;
};

double differingPixels(const std::vector<Uint32>& a, const std::vector<Uint32>& b) {
    if (a.size() != b.size() || a.empty()) return -1;
    double count = 0;
    for (size_t i = 0; i < a.size(); ++i) count += a[i] != b[i];
    return count;
}

double since(Clock::time_point start) { return std::chrono::duration<double>(Clock::now() - start).count(); }

void BM_SearchFrameSideBySide(benchmark::State& state) {
    FrameRig& rig = FrameRig::get();
    if (!rig.error().empty()) return state.SkipWithError(rig.error().c_str());
    double ours = 0, plain = 0;
    long frames = 0, rounds = 0, mismatches = 0, ourCalls = 0;
    for (auto _ : state) {
        if (!rig.rewind()) return state.SkipWithError(rig.error().c_str());
        const bool oursFirst = rounds++ % 2 == 0;
        double roundOurs = 0;
        for (int i = 0; i < bench::kBusyFrames; ++i) {
            for (int turn = 0; turn < 2; ++turn) {
                const Clock::time_point start = Clock::now();
                if ((turn == 0) == oursFirst) {
                    rig.ourFrame();
                    roundOurs += since(start);
                } else {
                    rig.plain().drawFrame(static_cast<size_t>(i));
                    plain += since(start);
                }
            }
            ourCalls += rig.ourDrawCalls();
            if (rig.ourDrawCalls() != rig.plain().lastDrawCalls()) ++mismatches;
            ++frames;
        }
        ours += roundOurs;
        // The time shown is our busy stretch of kBusyFrames frames.
        state.SetIterationTime(roundOurs);
    }
    if (mismatches > 0) return state.SkipWithError("our frames and the recorded ones differ in draw calls");
    // Both have just drawn the last busy frame: the same picture, pixel for pixel.
    const double differing = differingPixels(bench::readPixels(rig.renderer().sdlRenderer()), rig.plain().pixels());
    if (differing < 0) return state.SkipWithError("the drawn pixels cannot be read back");
    state.counters["pixels_differing"] = differing;
    if (const char* dir = std::getenv("BENCH_SHOTS")) {
        rig.renderer().savePng(std::string(dir) + "/ours.png");
        rig.plain().savePng(std::string(dir) + "/plain.png");
    }
    state.counters["ours_ms"] = ours / frames * 1e3;
    state.counters["plain_ms"] = plain / frames * 1e3;
    state.counters["ratio"] = ours / plain;
    state.counters["draw_calls"] = static_cast<double>(ourCalls) / frames;
}
BENCHMARK(BM_SearchFrameSideBySide)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->MinTime(3.0)
    ->Repetitions(3)
    ->ReportAggregatesOnly(true);

// Ours alone: one busy frame an iteration, a fresh busy scene every
// kBusyFrames frames (set up with the clock stopped).
void BM_SearchFrameOurs(benchmark::State& state) {
    FrameRig& rig = FrameRig::get();
    if (!rig.error().empty()) return state.SkipWithError(rig.error().c_str());
    int left = 0;
    for (auto _ : state) {
        if (left == 0) {
            state.PauseTiming();
            if (!rig.rewind()) return state.SkipWithError(rig.error().c_str());
            left = bench::kBusyFrames;
            state.ResumeTiming();
        }
        rig.ourFrame();
        --left;
    }
    state.counters["draw_calls"] = rig.ourDrawCalls();
}
BENCHMARK(BM_SearchFrameOurs)->Unit(benchmark::kMillisecond)->MinTime(1.0);

// The plain loop alone, over the same recorded frames.
void BM_SearchFramePlainSdl(benchmark::State& state) {
    FrameRig& rig = FrameRig::get();
    if (!rig.error().empty()) return state.SkipWithError(rig.error().c_str());
    size_t i = 0;
    for (auto _ : state) {
        rig.plain().drawFrame(i);
        i = (i + 1) % rig.plain().frameCount();
    }
    state.counters["draw_calls"] = rig.plain().lastDrawCalls();
}
BENCHMARK(BM_SearchFramePlainSdl)->Unit(benchmark::kMillisecond)->MinTime(1.0);

// Would batching pay? The plain loop as it is against the plain loop sending
// each run of quads of one texture (the particles, mostly) as one call.
void BM_PlainSdlBatchingSideBySide(benchmark::State& state) {
    FrameRig& rig = FrameRig::get();
    if (!rig.error().empty()) return state.SkipWithError(rig.error().c_str());
    bench::PlainSdlLoop& plain = rig.plain();
    double single = 0, batched = 0;
    long frames = 0, calls = 0, batchedCalls = 0;
    for (auto _ : state) {
        const size_t i = static_cast<size_t>(frames % static_cast<long>(plain.frameCount()));
        const bool batchedFirst = frames % 2 == 0;
        for (int turn = 0; turn < 2; ++turn) {
            const Clock::time_point start = Clock::now();
            if ((turn == 0) == batchedFirst) {
                plain.drawFrameBatched(i);
                batched += since(start);
                batchedCalls += plain.lastDrawCalls();
            } else {
                plain.drawFrame(i);
                single += since(start);
                calls += plain.lastDrawCalls();
            }
        }
        ++frames;
    }
    // Batched or not, the busiest frame comes out the same.
    const size_t busiest = plain.frameCount() / 2;
    plain.drawFrame(busiest);
    const std::vector<Uint32> one = plain.pixels();
    plain.drawFrameBatched(busiest);
    const double differing = differingPixels(one, plain.pixels());
    if (differing < 0) return state.SkipWithError("the drawn pixels cannot be read back");
    state.counters["pixels_differing"] = differing;
    state.counters["call_a_quad_ms"] = single / frames * 1e3;
    state.counters["batched_ms"] = batched / frames * 1e3;
    state.counters["batched_gain"] = 1.0 - batched / single;
    state.counters["calls"] = static_cast<double>(calls) / frames;
    state.counters["batched_calls"] = static_cast<double>(batchedCalls) / frames;
}
BENCHMARK(BM_PlainSdlBatchingSideBySide)->Unit(benchmark::kMillisecond)->MinTime(2.0);

}  // namespace

int main(int argc, char** argv) {
    using Compare = bench::Goal::Compare;
    return bench::runBenchmarks(
        argc, argv,
        {
            {"busiest search frame, ours", "BM_SearchFrameSideBySide", "ours_ms", "ms", Compare::None, 0, 1, 3},
            {"busiest search frame, plain SDL loop", "BM_SearchFrameSideBySide", "plain_ms", "ms", Compare::None, 0,
             1, 3},
            {"frame cost, ours / plain SDL (side by side)", "BM_SearchFrameSideBySide", "ratio", "x",
             Compare::AtMost, 1.10, 1, 3},
            {"draw calls, busiest search frame", "BM_SearchFrameSideBySide", "draw_calls", "", Compare::None, 0, 1,
             0},
            {"pixels differing, ours vs plain SDL", "BM_SearchFrameSideBySide", "pixels_differing", "",
             Compare::AtMost, 0, 1, 0},
            {"time saved by batching quads of one texture", "BM_PlainSdlBatchingSideBySide", "batched_gain", "%",
             Compare::None, 0, 100, 1},
        });
}
