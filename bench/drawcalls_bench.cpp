// Draw calls a frame for each scene of the game, counted twice: the calls
// our scene graph makes (the recording back end, fully transparent ones
// included) and the SDL_RenderGeometry submissions of the headless renderer.
// Each benchmark times drawing that scene's frame alone (no update), so the
// figures sit next to what each call costs.

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "bench/support/GoalReporter.h"
#include "bench/support/RecordingBackend.h"
#include "bench/support/Scenes.h"
#include "engine/sdl/SdlRenderer.h"
#include "host/session/GameSession.h"

namespace {

constexpr engine::Size kWindow{1024, 768};

host::GameSession& session() {
    static host::GameSession game([] {
        host::SessionOptions options;
        options.window = kWindow;
        return options;
    }());
    static const bool started = [] {
        game.start();
        game.frame();
        game.engine().trace().setRecording(false);
        return true;
    }();
    (void)started;
    return game;
}

void drawScene(benchmark::State& state, const bench::SceneVisit& visit) {
    host::GameSession& game = session();
    if (!visit.open(game)) return state.SkipWithError(("could not open " + visit.name).c_str());
    engine::SceneManager& scenes = game.engine().sceneManager();
    bench::RecordingBackend recorder;
    scenes.draw(recorder);
    auto renderer = engine::SdlRenderer::headless(kWindow, game.metrics());
    if (!renderer) return state.SkipWithError("no headless renderer");
    scenes.draw(*renderer);  // loads the textures
    for (auto _ : state) {
        scenes.draw(*renderer);
        SDL_RenderFlush(renderer->sdlRenderer());
    }
    state.counters["calls_made"] = static_cast<double>(recorder.lastFrame().calls.size());
    state.counters["draw_calls"] = renderer->drawCalls();
}

std::string benchmarkName(const bench::SceneVisit& visit) { return "DrawCalls/" + visit.name; }

}  // namespace

int main(int argc, char** argv) {
    std::vector<bench::Goal> goals;
    for (const bench::SceneVisit& visit : bench::sceneVisits()) {
        benchmark::RegisterBenchmark(benchmarkName(visit).c_str(),
                                     [&visit](benchmark::State& state) { drawScene(state, visit); })
            ->Unit(benchmark::kMillisecond)
            ->MinTime(0.5);
        goals.push_back({"draw calls a frame, " + visit.name, benchmarkName(visit), "draw_calls", "",
                         bench::Goal::Compare::None, 0, 1, 0});
    }
    return bench::runBenchmarks(argc, argv, std::move(goals));
}
