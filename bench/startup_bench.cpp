// Start-up of the real detective program with the generated pack: from the
// process start to its first drawn title frame, and its peak memory. Goals:
// 100 ms and 64 MB.
//
// - Window mode, on SDL's dummy video driver (and dummy audio): the driver
//   writes every presented frame to the working folder as a BMP when
//   SDL_VIDEO_DUMMY_SAVE_FRAMES is set, so the first one closing marks the
//   first title frame on screen; the program is then stopped (SIGTERM, which
//   SDL turns into a quit).
// - Headless, "frames 1" then "screenshot": the title frame drawn into memory
//   and written as a PNG (most of that time is the PNG encoder).
// - Headless, "frames 1" alone: the same start with nothing drawn, to exit.
//
// Each run gets a fresh folder (store, frames, script) that is removed after.
// Two in-process benchmarks split the headless figure into its parts.

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>

#include "bench/support/ChildRun.h"
#include "bench/support/GoalReporter.h"
#include "engine/sdl/SdlRenderer.h"
#include "host/session/GameSession.h"

#ifndef DETECTIVE_PROGRAM
#define DETECTIVE_PROGRAM "detective"
#endif

namespace {

namespace fs = std::filesystem;

// A folder of its own for one run of the program.
class RunFolder {
public:
    RunFolder() {
        std::string pattern = (fs::temp_directory_path() / "detective-startup-XXXXXX").string();
        if (mkdtemp(pattern.data())) path_ = pattern;
    }
    ~RunFolder() {
        std::error_code ignored;
        if (!path_.empty()) fs::remove_all(path_, ignored);
    }
    RunFolder(const RunFolder&) = delete;
    RunFolder& operator=(const RunFolder&) = delete;
    const fs::path& path() const { return path_; }

private:
    fs::path path_;
};

enum class Mode { Window, HeadlessScreenshot, HeadlessNoDraw };

bench::ChildSpec specFor(Mode mode, const fs::path& folder) {
    bench::ChildSpec spec;
    spec.program = DETECTIVE_PROGRAM;
    spec.folder = folder;
    spec.env = {"SDL_VIDEODRIVER=dummy", "SDL_AUDIODRIVER=dummy", "HOME=" + folder.string(),
                "XDG_DATA_HOME=" + (folder / "data").string()};
    if (mode == Mode::Window) {
        spec.env.push_back("SDL_VIDEO_DUMMY_SAVE_FRAMES=1");
        spec.filePrefix = "SDL_window";
        spec.fileSuffix = "-00000001.bmp";
        spec.terminateOnFile = true;
        return spec;
    }
    const bool shot = mode == Mode::HeadlessScreenshot;
    std::ofstream(folder / "start.script") << "frames 1\n" << (shot ? "screenshot title.png\n" : "");
    spec.args = {"--headless", "--script", "start.script"};
    if (shot) spec.fileSuffix = "title.png";
    return spec;
}

void startup(benchmark::State& state, Mode mode) {
    double toFile = 0, toExit = 0;
    long peakKb = 0, runs = 0;
    for (auto _ : state) {
        RunFolder folder;
        if (folder.path().empty()) return state.SkipWithError("no temporary folder");
        const bench::ChildTimes times = bench::runChild(specFor(mode, folder.path()));
        if (!times.error.empty()) return state.SkipWithError(times.error.c_str());
        // Stopped by our signal, a window exits normally (SDL's quit).
        if (times.exitStatus != 0) {
            const std::string why = "detective exited with status " + std::to_string(times.exitStatus);
            return state.SkipWithError(why.c_str());
        }
        const double shown = mode == Mode::HeadlessNoDraw ? times.toExitMs : times.toFileMs;
        state.SetIterationTime(shown / 1e3);
        toFile += shown;
        toExit += times.toExitMs;
        peakKb = std::max(peakKb, times.peakRssKb);
        ++runs;
    }
    state.counters["first_frame_ms"] = toFile / runs;
    state.counters["exit_ms"] = toExit / runs;
    state.counters["peak_rss_mb"] = static_cast<double>(peakKb) / 1024.0;
}

void BM_StartupWindow(benchmark::State& state) { startup(state, Mode::Window); }
BENCHMARK(BM_StartupWindow)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(15);

void BM_StartupHeadlessScreenshot(benchmark::State& state) { startup(state, Mode::HeadlessScreenshot); }
BENCHMARK(BM_StartupHeadlessScreenshot)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(15);

void BM_StartupHeadlessNoDraw(benchmark::State& state) { startup(state, Mode::HeadlessNoDraw); }
BENCHMARK(BM_StartupHeadlessNoDraw)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(15);

// Where the headless start goes, in-process: the title scene's first frame
// drawn by a fresh renderer (every picture decoded and uploaded), then that
// frame written as a PNG the way a screenshot writes it.
host::GameSession& titleSession() {
    static host::GameSession session;
    static const bool started = [] {
        session.start();
        session.frame();
        session.engine().trace().setRecording(false);
        return true;
    }();
    (void)started;
    return session;
}

void BM_TitleFirstDraw(benchmark::State& state) {
    host::GameSession& session = titleSession();
    const engine::Size window = session.engine().sceneManager().getWinSize();
    for (auto _ : state) {
        auto renderer = engine::SdlRenderer::headless(window, session.metrics());
        if (!renderer) return state.SkipWithError("no headless renderer");
        session.engine().sceneManager().draw(*renderer);
        SDL_RenderFlush(renderer->sdlRenderer());
    }
}
BENCHMARK(BM_TitleFirstDraw)->Unit(benchmark::kMillisecond)->MinTime(1.0);

void BM_TitlePngWrite(benchmark::State& state) {
    host::GameSession& session = titleSession();
    auto renderer = engine::SdlRenderer::headless(session.engine().sceneManager().getWinSize(), session.metrics());
    RunFolder folder;
    if (!renderer || folder.path().empty()) return state.SkipWithError("no headless renderer or folder");
    session.engine().sceneManager().draw(*renderer);
    const std::string file = (folder.path() / "title.png").string();
    for (auto _ : state)
        if (!renderer->savePng(file)) return state.SkipWithError("the PNG could not be written");
}
BENCHMARK(BM_TitlePngWrite)->Unit(benchmark::kMillisecond)->MinTime(1.0);

}  // namespace

int main(int argc, char** argv) {
    using Compare = bench::Goal::Compare;
    return bench::runBenchmarks(
        argc, argv,
        {
            {"start-up to first title frame, window (dummy)", "BM_StartupWindow", "first_frame_ms", "ms",
             Compare::AtMost, 100, 1, 1},
            {"peak memory, window (dummy)", "BM_StartupWindow", "peak_rss_mb", "MB", Compare::AtMost, 64, 1, 1},
            {"start-up to title PNG written, headless", "BM_StartupHeadlessScreenshot", "first_frame_ms", "ms",
             Compare::AtMost, 100, 1, 1},
            {"peak memory, headless with screenshot", "BM_StartupHeadlessScreenshot", "peak_rss_mb", "MB",
             Compare::AtMost, 64, 1, 1},
            {"start-up to exit, headless, nothing drawn", "BM_StartupHeadlessNoDraw", "exit_ms", "ms",
             Compare::None, 0, 1, 1},
            {"  of it: title's first draw, pictures loaded", "BM_TitleFirstDraw", "", "ms", Compare::None, 0, 1, 1},
            {"  of it: writing the title frame as PNG", "BM_TitlePngWrite", "", "ms", Compare::None, 0, 1, 1},
        });
}
