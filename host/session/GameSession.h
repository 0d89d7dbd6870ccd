#pragma once
// One run of the game on this machine: the engine with its SDL back ends, the
// asset pack, the store, and the game launched the way a phone host launches
// it (entry point, GL context attributes, view size, launch). The detective
// program, the JNI library and the tests all drive the game through this.
//
// Time moves only through frame()/frames()/wait(), 1/60 s a frame. Nothing is
// drawn unless a renderer is attached (window mode) or a screenshot is asked
// for, which draws the current frame into a memory surface.

#include <jni.h>

#include <filesystem>
#include <memory>
#include <string>

#include "engine/core/AdBridge.h"
#include "engine/core/Engine.h"
#include "engine/core/Geometry.h"
#include "engine/core/Layer.h"

namespace engine {
class SdlAssetMetrics;
class SdlRenderer;
class SdlSystem;
}  // namespace engine

namespace host {

// The folder of the pack built with the program.
std::filesystem::path defaultAssetFolder();

struct SessionOptions {
    engine::Size window{1024, 768};
    std::filesystem::path assets = defaultAssetFolder();
    // Empty: the store lives in memory.
    std::string storeFile;
    // Start SDL's video and audio subsystems (window mode); headless needs neither.
    bool video = false;
    bool audio = false;
};

class GameSession {
public:
    explicit GameSession(SessionOptions options = {});
    ~GameSession();
    GameSession(const GameSession&) = delete;
    GameSession& operator=(const GameSession&) = delete;

    engine::Engine& engine() { return *engine_; }
    engine::SdlAssetMetrics& metrics() { return *metrics_; }
    const SessionOptions& options() const { return options_; }

    // The host's request for the GL context attributes (the first one runs
    // the game's native entry point), then the launch with the window size.
    void start();
    // The two halves of start(), for hosts that drive them apart (JNI). The
    // entry point gets the host's environment and object (null on desktop).
    void requestGLContextAttrs(JNIEnv* env = nullptr, jobject host = nullptr);
    void launch();

    void frame();
    void frames(long count);
    // round(seconds * 60) frames.
    void wait(double seconds);
    long frameCount() const;

    void touch(engine::TouchPhase phase, int id, float x, float y);
    // Touch 1 begins and ends at (x, y).
    void tap(float x, float y);
    void background();
    void foreground();

    // "scene=CLASS HINTS=N MUSIC=N Score1=N music-volume=V effects-volume=V".
    std::string stateLine();
    // Draws the current frame into a PNG; false (with an error line) on failure.
    bool screenshot(const std::string& path);

    // The running scene's class name ("OLD>NEW" during a fade) and layer.
    std::string sceneName();
    engine::Layer* runningLayer();
    template <class T>
    T* runningLayerAs() {
        return dynamic_cast<T*>(runningLayer());
    }

private:
    SessionOptions options_;
    std::unique_ptr<engine::SdlSystem> sdl_;
    std::unique_ptr<engine::SdlAssetMetrics> metrics_;
    std::unique_ptr<engine::Engine> engine_;
    std::unique_ptr<engine::AdHost> ads_;
    std::unique_ptr<engine::SdlRenderer> offscreen_;
    bool entered_ = false;
};

}  // namespace host
