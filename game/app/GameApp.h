#pragma once
// The application object. The native entry point makes the one instance; the
// engine's application base registers it, and the engine holds it from then
// on (the game keeps no pointer to it).

#include "engine/core/Application.h"

class GameApp final : public engine::Application {
public:
    GameApp() = default;
    ~GameApp() override = default;

    // Launch: the view, statistics off, 60 frames a second, the looping music,
    // HINTS from the store, then the title scene as the first scene.
    bool applicationDidFinishLaunching() override;
    // Background: frame loop stopped, music paused. Foreground: the reverse.
    // Neither looks at MUSIC: music switched off resumes silent.
    void applicationDidEnterBackground() override;
    void applicationWillEnterForeground() override;
    // Hands (8, 8, 8, 8, 24, 8) to the engine.
    void initGLContextAttrs() override;
};
