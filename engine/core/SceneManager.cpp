/*
 * Moves scenes through a set of owning slots. A request only fills pending_, or waiting_ while a
 * fade runs. The next animated step() turns pending_ into running_, or into incoming_ for a fade;
 * finishFade() then promotes incoming_ and hands waiting_ on to pending_. Scenes are entered and
 * left inside step() or purge(), not inside the request.
 */
#include "engine/core/SceneManager.h"

#include "engine/core/Engine.h"
#include "engine/core/RenderBackend.h"
#include "engine/core/Scene.h"

namespace engine {

std::unique_ptr<View> View::createWithTitle(const std::string& title) {
    Engine& engine = Engine::current();
    engine.trace().emit("app", "view " + title);
    return std::make_unique<View>(title, engine.sceneManager().defaultWindowSize());
}

std::unique_ptr<TransitionFade> TransitionFade::create(float duration, std::unique_ptr<Scene> scene) {
    return std::make_unique<TransitionFade>(duration, std::move(scene));
}

TransitionFade::TransitionFade(float duration, std::unique_ptr<Scene> scene)
    : duration_(duration), scene_(std::move(scene)) {}

TransitionFade::~TransitionFade() = default;

SceneManager::SceneManager() = default;

SceneManager::~SceneManager() { purge(); }

// Queued scenes were never entered, so they are simply freed; those on stage get their exit
// through leave().
void SceneManager::purge() {
    waiting_.reset();
    pending_.reset();
    if (incoming_) leave(std::move(incoming_));
    if (running_) leave(std::move(running_));
}

void SceneManager::setOpenGLView(std::unique_ptr<View> view) { view_ = std::move(view); }

Size SceneManager::getWinSize() const { return view_ ? view_->getFrameSize() : defaultSize_; }

void SceneManager::stopAnimation() { animating_ = false; }

void SceneManager::startAnimation() {
    if (!animating_) skipNextDt_ = true;  // time in the background counts for nothing
    animating_ = true;
}

void SceneManager::runWithScene(std::unique_ptr<Scene> scene) { request(std::move(scene), 0); }

void SceneManager::replaceScene(std::unique_ptr<Scene> scene) { request(std::move(scene), 0); }

void SceneManager::replaceScene(std::unique_ptr<TransitionFade> fade) {
    if (!fade) return;
    const float duration = fade->duration();
    request(fade->takeScene(), duration);
}

void SceneManager::request(std::unique_ptr<Scene> scene, float fade) {
    if (!scene) return;
    // The latest request wins; an earlier pending scene is freed unrun.
    if (incoming_)
        waiting_ = Request{std::move(scene), fade};
    else
        pending_ = Request{std::move(scene), fade};
}

void SceneManager::enter(Scene& scene) {
    Engine::current().trace().emit("scene", "enter " + scene.getName());
    scene.onEnter();
}

// Takes ownership, so the scene is freed here after onExit(); the slot it came from is already
// null while the exit code runs.
void SceneManager::leave(std::unique_ptr<Scene> scene) {
    Engine::current().trace().emit("scene", "exit " + scene->getName());
    scene->onExit();
    scene.reset();
}

void SceneManager::applyPending() {
    if (!pending_) return;
    // Emptied before any scene code runs: a request made from onExit() or onEnter() below may fill
    // pending_ again, and must survive until the next frame.
    Request next = std::move(*pending_);
    pending_.reset();
    // With no running scene, or a duration of zero or less, the new scene enters directly.
    if (next.fade > 0 && running_) {
        // Set before enter(), so a request from the new scene's onEnter() goes to waiting_.
        incoming_ = std::move(next.scene);
        fadeDuration_ = next.fade;
        fadeElapsed_ = 0;
        Engine::current().eventDispatcher().setEnabled(false);
        enter(*incoming_);
        return;
    }
    if (running_) leave(std::move(running_));
    running_ = std::move(next.scene);
    enter(*running_);
}

void SceneManager::finishFade() {
    std::unique_ptr<Scene> old = std::move(running_);
    running_ = std::move(incoming_);
    leave(std::move(old));
    Engine::current().eventDispatcher().setEnabled(true);
    if (waiting_) {
        pending_ = std::move(waiting_);
        // A moved-from optional still holds a value; left so, the next fade's end would queue a
        // null scene.
        waiting_.reset();
    }
}

void SceneManager::step(double dt) {
    Engine& engine = Engine::current();
    if (animating_) {
        if (skipNextDt_) {
            dt = 0;
            skipNextDt_ = false;
        }
        applyPending();
        engine.actionManager().setUpdating(true);
        engine.scheduler().update(dt);
        engine.actionManager().update(dt);
        engine.actionManager().setUpdating(false);
        engine.updateParticles(dt);
        if (incoming_) {
            fadeElapsed_ += dt;
            // The frame that starts the fade counts too: at 1/60 s a 0.5 s fade ends in its 30th
            // frame, the slack absorbing rounding.
            if (fadeElapsed_ + 1e-6 >= fadeDuration_) finishFade();
        }
        if (RenderBackend* backend = engine.renderer()) draw(*backend);
    }
    // Counted even while animation is stopped, so trace frame numbers keep rising.
    ++frames_;
    engine.trace().setFrame(frames_);
}

void SceneManager::draw(RenderBackend& backend) const {
    const Size win = getWinSize();
    backend.beginFrame(win);
    const Quad full{{{0, 0}, {win.width, 0}, {win.width, win.height}, {0, win.height}}};
    if (incoming_) {
        // Through black: the old scene darkens over the first half, the new
        // one brightens over the second.
        const double half = fadeDuration_ / 2;
        // For a 1 s fade, 0.25 s gives t = 0.5 and alpha 128 over the old scene; 0.75 s gives the
        // same alpha over the new one.
        const bool first = fadeElapsed_ < half;
        const double t = first ? fadeElapsed_ / half : (fadeElapsed_ - half) / half;
        const double black = first ? t : 1.0 - t;
        (first ? running_ : incoming_)->visit(backend, Affine{});
        const auto alpha = static_cast<std::uint8_t>(std::clamp(black, 0.0, 1.0) * 255.0 + 0.5);
        backend.fillQuad(full, {0, 0, 0, alpha});
    } else if (running_) {
        running_->visit(backend, Affine{});
    }
    backend.endFrame();
}

std::string SceneManager::describe() const {
    if (incoming_) return (running_ ? running_->getName() : std::string()) + ">" + incoming_->getName();
    return running_ ? running_->getName() : std::string();
}

}  // namespace engine
