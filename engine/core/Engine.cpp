/*
 * Sets up and tears down the engine context and keeps track of which engine is current. Engines
 * form a chain: each remembers the one that was current before it and puts it back when destroyed.
 * The rest registers the application and particle effects with the engine and passes on frame time
 * and touches.
 */
#include "engine/core/Engine.h"

#include <algorithm>

#include "engine/core/Application.h"
#include "engine/core/AssetMetrics.h"
#include "engine/core/ParticleSystem.h"
#include "engine/core/Scene.h"

namespace engine {
namespace {

Engine* currentEngine = nullptr;

// Without a back end every asset measures as zero and no text asset exists.
class NoMetrics final : public AssetMetrics {
public:
    Size pictureSize(const std::string&) override { return {}; }
    Size textSize(const std::string&, const std::string&, float) override { return {}; }
    bool readText(const std::string&, std::string&) override { return false; }
};

NoMetrics noMetrics;

}  // namespace

Engine::Engine() : previous_(currentEngine), sceneManager_(std::make_unique<SceneManager>()) {
    currentEngine = this;
    store_.openInMemory();
}

Engine::~Engine() {
    // Scenes first, while this engine is still the one their nodes reach.
    Engine* const restore = previous_;
    currentEngine = this;
    sceneManager_->purge();
    // The application's destructor unregisters through current(), so it has to run before the
    // previous engine is restored.
    ownedApplication_.reset();
    currentEngine = restore;
}

Engine& Engine::current() { return *currentEngine; }

bool Engine::hasCurrent() { return currentEngine != nullptr; }

AssetMetrics& Engine::metrics() { return metrics_ ? *metrics_ : noMetrics; }

void Engine::registerApplication(Application* app) { application_ = app; }

void Engine::adoptApplication(std::unique_ptr<Application> app) {
    // This comes first: the next line frees any earlier owned application, whose unregistering
    // then no longer matches and leaves the new pointer in place.
    application_ = app.get();
    ownedApplication_ = std::move(app);
}

void Engine::unregisterApplication(Application* app) {
    if (application_ == app) application_ = nullptr;
}

void Engine::setGLContextAttrs(const GLContextAttrs& attrs) {
    glAttrs_ = std::make_unique<GLContextAttrs>(attrs);
}

void Engine::addParticles(ParticleSystem* system) {
    // A system listed twice would advance twice a frame.
    if (std::find(particles_.begin(), particles_.end(), system) == particles_.end())
        particles_.push_back(system);
}

void Engine::removeParticles(ParticleSystem* system) { std::erase(particles_, system); }

void Engine::updateParticles(double dt) {
    for (ParticleSystem* system : particles_) system->update(dt);
}

void Engine::dispatchTouch(TouchPhase phase, int id, Point location) {
    dispatcher_.dispatch(phase, id, location, sceneManager_->getRunningScene());
}

}  // namespace engine
