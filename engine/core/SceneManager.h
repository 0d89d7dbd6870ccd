#pragma once
// The scene manager: holds the view, the frame interval and the running scene,
// and moves time. A frame (step) does, in order: apply a pending scene change,
// advance timers, advance actions and particles, advance a fade, draw when a
// renderer is attached. Touches and application events arrive between frames.
//
// Scene changes:
// - a request takes effect at the start of the next frame; the handler that
//   asked runs to its end and the old scene runs until then;
// - a second request before that frame wins: the first scene is freed unrun;
// - direct: the old scene leaves (exit, its actions and timers stop for good,
//   it is freed with its nodes), then the new one enters;
// - fade: the new scene enters when the fade begins; both run and advance
//   while it lasts; no touch reaches any listener; at its end the old leaves;
// - a request made while a fade runs waits: when the fade has ended, the
//   latest such request is carried out at the start of the next frame. So the
//   game always ends with exactly one running scene that takes its touches.
//
// While the frame loop is stopped (the application is in the background) a
// step does nothing, and the first step after a restart counts no time.

#include <algorithm>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/Geometry.h"
#include "engine/core/Scene.h"

namespace engine {

class RenderBackend;

// The GL view stand-in: a window title and a size in window points.
class View {
public:
    static std::unique_ptr<View> createWithTitle(const std::string& title);
    View(std::string title, Size size) : title_(std::move(title)), size_(size) {}
    const std::string& getTitle() const { return title_; }
    Size getFrameSize() const { return size_; }
    void setFrameSize(Size size) { size_ = size; }

private:
    std::string title_;
    Size size_;
};

// A scene wrapped in a fade through black of a given duration.
class TransitionFade {
public:
    static std::unique_ptr<TransitionFade> create(float duration, std::unique_ptr<Scene> scene);
    TransitionFade(float duration, std::unique_ptr<Scene> scene);
    ~TransitionFade();
    float duration() const { return duration_; }
    std::unique_ptr<Scene> takeScene() { return std::move(scene_); }
    const Scene* scene() const { return scene_.get(); }

private:
    float duration_;
    std::unique_ptr<Scene> scene_;
};

class SceneManager {
public:
    SceneManager();
    ~SceneManager();

    // The window size a view made from a title gets (the host sets it).
    void setDefaultWindowSize(Size size) { defaultSize_ = size; }
    Size defaultWindowSize() const { return defaultSize_; }
    View* getOpenGLView() const { return view_.get(); }
    void setOpenGLView(std::unique_ptr<View> view);

    void setDisplayStats(bool on) { displayStats_ = on; }
    bool isDisplayStats() const { return displayStats_; }
    void setAnimationInterval(double seconds) { interval_ = seconds; }
    double getAnimationInterval() const { return interval_; }

    void stopAnimation();
    void startAnimation();
    bool isAnimating() const { return animating_; }

    Size getWinSize() const;
    Size getVisibleSize() const { return getWinSize(); }

    void runWithScene(std::unique_ptr<Scene> scene);
    void replaceScene(std::unique_ptr<Scene> scene);
    void replaceScene(std::unique_ptr<TransitionFade> fade);

    // One frame of dt seconds.
    void step(double dt);
    void draw(RenderBackend& backend) const;
    long frames() const { return frames_; }

    Scene* getRunningScene() const { return running_.get(); }
    // The scene a fade brings in, while the fade runs.
    Scene* getIncomingScene() const { return incoming_.get(); }
    bool isInTransition() const { return static_cast<bool>(incoming_); }
    bool hasPendingScene() const { return static_cast<bool>(pending_); }
    // The scene the next frame brings in, and the one asked for during a
    // fade; null when there is none (read-only, for checks).
    const Scene* getPendingScene() const { return pending_ ? pending_->scene.get() : nullptr; }
    const Scene* getWaitingScene() const { return waiting_ ? waiting_->scene.get() : nullptr; }
    // "CLASS", or "OLD>NEW" during a fade.
    std::string describe() const;

    // Frees every scene (the engine's shutdown).
    void purge();

private:
    struct Request {
        std::unique_ptr<Scene> scene;
        float fade = 0;  // 0: direct
    };
    void request(std::unique_ptr<Scene> scene, float fade);
    void applyPending();
    void enter(Scene& scene);
    void leave(std::unique_ptr<Scene> scene);
    void finishFade();

    std::unique_ptr<View> view_;
    Size defaultSize_{1024, 768};
    bool displayStats_ = true;
    double interval_ = 1.0 / 60.0;
    bool animating_ = true;
    bool skipNextDt_ = false;
    long frames_ = 0;

    std::unique_ptr<Scene> running_;
    std::unique_ptr<Scene> incoming_;   // during a fade, the scene coming in
    double fadeDuration_ = 0;
    double fadeElapsed_ = 0;
    std::optional<Request> pending_;     // taken at the next frame
    std::optional<Request> waiting_;     // asked for during a fade
};

}  // namespace engine
