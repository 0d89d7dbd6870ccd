#pragma once
// The engine context: every service the game relies on, in one object. The
// most recently constructed engine is the current one (Engine::current()),
// which is what game code reaches; a test builds a fresh engine so that no
// test sees another's state. Destroying the engine frees every scene first.

#include <functional>
#include <memory>
#include <optional>
#include <unordered_map>
#include <string>
#include <vector>

#include "engine/core/ActionManager.h"
#include "engine/core/AdBridge.h"
#include "engine/core/AudioEngine.h"
#include "engine/core/EventDispatcher.h"
#include "engine/core/KeyValueStore.h"
#include "engine/core/Log.h"
#include "engine/core/ParticleSystem.h"
#include "engine/core/Scheduler.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Trace.h"

namespace engine {

class Application;
class AssetMetrics;
class ParticleSystem;
struct GLContextAttrs;

class Engine {
public:
    using PlatformSink =
        std::function<void(LogPriority priority, const std::string& tag, const std::string& text)>;

    Engine();
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    static Engine& current();
    static bool hasCurrent();

    Trace& trace() { return trace_; }
    SceneManager& sceneManager() { return *sceneManager_; }
    Scheduler& scheduler() { return scheduler_; }
    ActionManager& actionManager() { return actions_; }
    EventDispatcher& eventDispatcher() { return dispatcher_; }
    AudioEngine& audio() { return audio_; }
    KeyValueStore& store() { return store_; }
    AdBridge& ads() { return ads_; }

    // Sizes of pictures and texts; a back end or a test sets it. Without one,
    // every asset measures as zero.
    AssetMetrics& metrics();
    void setMetrics(AssetMetrics* metrics) { metrics_ = metrics; }

    // The drawing back end, if any: the scene manager draws each frame into it.
    RenderBackend* renderer() const { return renderer_; }
    void setRenderer(RenderBackend* renderer) { renderer_ = renderer; }

    void setPlatformSink(PlatformSink sink) { platformSink_ = std::move(sink); }
    const PlatformSink& platformSink() const { return platformSink_; }

    // The one application object (registered by its constructor).
    Application* application() const { return application_; }
    // Keeps the application object for the engine's life.
    void adoptApplication(std::unique_ptr<Application> app);
    void registerApplication(Application* app);
    void unregisterApplication(Application* app);
    // The attributes last handed over by the application, if any.
    const GLContextAttrs* glContextAttrs() const { return glAttrs_.get(); }
    void setGLContextAttrs(const GLContextAttrs& attrs);

    // Running particle effects advance with the actions.
    void addParticles(ParticleSystem* system);
    void removeParticles(ParticleSystem* system);
    void updateParticles(double dt);
    // The particle effects now advancing (read-only, for checks).
    const std::vector<ParticleSystem*>& runningParticles() const { return particles_; }
    // Parsed particle descriptions by file (nullopt: unusable), read once.
    std::unordered_map<std::string, std::optional<ParticleConfig>>& particleConfigs() { return particleConfigs_; }

    // Delivers one touch event to the running scene's listeners (dropped
    // while a fade runs).
    void dispatchTouch(TouchPhase phase, int id, Point location);

private:
    Trace trace_;
    Scheduler scheduler_;
    ActionManager actions_;
    EventDispatcher dispatcher_;
    AudioEngine audio_;
    KeyValueStore store_;
    AdBridge ads_;
    AssetMetrics* metrics_ = nullptr;
    RenderBackend* renderer_ = nullptr;
    PlatformSink platformSink_;
    Application* application_ = nullptr;
    std::unique_ptr<Application> ownedApplication_;
    std::unique_ptr<GLContextAttrs> glAttrs_;
    std::vector<ParticleSystem*> particles_;
    std::unordered_map<std::string, std::optional<ParticleConfig>> particleConfigs_;
    Engine* previous_ = nullptr;
    // Last: scenes are freed first, while every service still stands.
    std::unique_ptr<SceneManager> sceneManager_;
};

}  // namespace engine
