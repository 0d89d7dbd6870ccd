/*
 * Drives one run of the game through the engine's application, scene manager and touch dispatch.
 * The constructor builds the engine and its back ends; requestGLContextAttrs() must then run
 * before launch(), because the native entry point is what provides the application. After that,
 * frame() advances the scenes by a fixed step, and the screenshot path draws the current scene
 * without advancing it.
 */
#include "host/session/GameSession.h"

#include <cmath>

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/sdl/SdlAssetMetrics.h"
#include "engine/sdl/SdlRenderer.h"
#include "engine/sdl/SdlSystem.h"
#include "game/app/Globals.h"
#include "game/app/NativeEntry.h"

#ifndef DETECTIVE_DEFAULT_ASSETS
#define DETECTIVE_DEFAULT_ASSETS "assets"
#endif

namespace host {
namespace {

constexpr double kFrameSeconds = 1.0 / 60.0;

// On this machine there is no advertising network: the bridge's calls are
// traced by the engine and accepted here.
class AcceptingAdHost final : public engine::AdHost {
public:
    bool showBannerAd(int) override { return true; }
    bool showFullscreenAd() override { return true; }
};

}  // namespace

std::filesystem::path defaultAssetFolder() { return DETECTIVE_DEFAULT_ASSETS; }

GameSession::GameSession(SessionOptions options) : options_(std::move(options)) {
    sdl_ = std::make_unique<engine::SdlSystem>(engine::SdlSystem::Parts{options_.video, options_.audio});
    engine_ = std::make_unique<engine::Engine>();
    metrics_ = std::make_unique<engine::SdlAssetMetrics>(options_.assets);
    // The engine gets a bare pointer here, and another for the advertising host below; this
    // session owns both objects and must keep them alive as long as the engine.
    engine_->setMetrics(metrics_.get());
    ads_ = std::make_unique<AcceptingAdHost>();
    engine_->ads().setHost(ads_.get());
    engine_->sceneManager().setDefaultWindowSize(options_.window);
    if (options_.storeFile.empty())
        engine_->store().openInMemory();
    else
        engine_->store().open(options_.storeFile);
    game::resetProcessState();
}

GameSession::~GameSession() {
    // The offscreen renderer was made with a reference to the metrics, so it goes before them. The
    // advertising host is released only after this body, when the engine that points to it is
    // already gone.
    offscreen_.reset();
    engine_.reset();  // scenes go before the metrics and SDL they use
    metrics_.reset();
    sdl_.reset();
}

void GameSession::start() {
    requestGLContextAttrs();
    launch();
}

void GameSession::requestGLContextAttrs(JNIEnv* env, jobject host) {
    // Once an application exists, further requests only set the attributes again.
    if (!engine_->application()) game::nativeEntryPoint(env, host);
    if (engine::Application* app = engine_->application()) app->initGLContextAttrs();
}

void GameSession::launch() {
    if (engine::Application* app = engine_->application()) app->applicationDidFinishLaunching();
}

void GameSession::frame() { engine_->sceneManager().step(kFrameSeconds); }

void GameSession::frames(long count) {
    for (long i = 0; i < count; ++i) frame();
}

// Rounds to the nearest whole frame: 0.5 s gives 30 frames, 0.01 s gives 0.6 and so 1, and 0.008 s
// gives 0.48 and so none.
void GameSession::wait(double seconds) { frames(std::lround(seconds * 60.0)); }

long GameSession::frameCount() const { return engine_->sceneManager().frames(); }

void GameSession::touch(engine::TouchPhase phase, int id, float x, float y) {
    engine_->dispatchTouch(phase, id, {x, y});
}

void GameSession::tap(float x, float y) {
    // Both phases are dispatched with no frame between them.
    touch(engine::TouchPhase::Began, 1, x, y);
    touch(engine::TouchPhase::Ended, 1, x, y);
}

void GameSession::background() {
    if (engine::Application* app = engine_->application()) app->applicationDidEnterBackground();
}

void GameSession::foreground() {
    if (engine::Application* app = engine_->application()) app->applicationWillEnterForeground();
}

std::string GameSession::sceneName() { return engine_->sceneManager().describe(); }

engine::Layer* GameSession::runningLayer() {
    engine::Scene* scene = engine_->sceneManager().getRunningScene();
    if (!scene || scene->getChildren().empty()) return nullptr;
    // Looks only at the scene's first child; the result is null when that child is not a layer.
    return dynamic_cast<engine::Layer*>(scene->getChildren().front().get());
}

std::string GameSession::stateLine() {
    const engine::AudioEngine& audio = engine_->audio();
    return engine::formatText("scene=%s HINTS=%d MUSIC=%d Score1=%d music-volume=%g effects-volume=%g",
                              sceneName().c_str(), HINTS, MUSIC, Score1,
                              static_cast<double>(audio.getBackgroundMusicVolume()),
                              static_cast<double>(audio.getEffectsVolume()));
}

bool GameSession::screenshot(const std::string& path) {
    const engine::Size size = engine_->sceneManager().getWinSize();
    // The renderer is kept between screenshots and made anew only when the window size has
    // changed.
    if (!offscreen_ || offscreen_->outputSize() != size) offscreen_ = engine::SdlRenderer::headless(size, *metrics_);
    if (!offscreen_) return false;
    engine_->sceneManager().draw(*offscreen_);
    return offscreen_->savePng(path);
}

}  // namespace host
