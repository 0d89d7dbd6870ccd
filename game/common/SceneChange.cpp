/*
 * Hands a finished scene over to the scene manager, with or without a fade.
 */
#include "game/common/SceneChange.h"

#include "engine/core/Engine.h"

namespace game {

void changeScene(std::unique_ptr<engine::Scene> next, float fadeSeconds) {
    engine::SceneManager& manager = engine::Engine::current().sceneManager();
    // A fade of 0 makes no transition at all; otherwise next moves into the fade, and the manager
    // receives that instead.
    if (fadeSeconds > 0)
        manager.replaceScene(engine::TransitionFade::create(fadeSeconds, std::move(next)));
    else
        manager.replaceScene(std::move(next));
}

}  // namespace game
