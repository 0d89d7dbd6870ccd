/*
 * Sets the game going through the engine's services and ties the frame loop and the music to the
 * application's place in front or behind. Launch prepares the view, the frame rate and HINTS
 * before it builds the first scene. The two later callbacks mirror each other, so whatever one of
 * them stops the other has to start again.
 */
#include "game/app/GameApp.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "game/app/Globals.h"
#include "game/menus/HelloWorld.h"

namespace {
constexpr engine::GLContextAttrs kGLContextAttrs{8, 8, 8, 8, 24, 8};
}

void GameApp::initGLContextAttrs() { engine::Application::setGLContextAttrs(kGLContextAttrs); }

bool GameApp::applicationDidFinishLaunching() {
    engine::Engine& engine = engine::Engine::current();
    engine::SceneManager& director = engine.sceneManager();
    // A view that is already set is kept; only a missing one is created.
    if (!director.getOpenGLView()) director.setOpenGLView(engine::View::createWithTitle("My Game"));
    director.setDisplayStats(false);
    director.setAnimationInterval(1.0 / 60);
    engine.audio().playBackgroundMusic("Mainscreen.mp3", true);
    HINTS = engine.store().getIntegerForKey("get_Hints", 0);
    engine::log("%d", HINTS);
    // createScene runs the title scene's set-up at once, so the view and the stored HINTS must be
    // in place before this line.
    director.runWithScene(HelloWorld::createScene());
    return true;
}

void GameApp::applicationDidEnterBackground() {
    engine::Engine& engine = engine::Engine::current();
    engine.sceneManager().stopAnimation();
    engine.audio().pauseBackgroundMusic();
}

void GameApp::applicationWillEnterForeground() {
    engine::Engine& engine = engine::Engine::current();
    engine.sceneManager().startAnimation();
    engine.audio().resumeBackgroundMusic();
}
