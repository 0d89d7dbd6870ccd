/*
 * Builds a scene the size of the window as it is at construction.
 */
#include "engine/core/Scene.h"

#include "engine/core/Engine.h"

namespace engine {

std::unique_ptr<Scene> Scene::create() { return std::make_unique<Scene>(); }

Scene::Scene() {
    setAnchorAtOrigin();
    setContentSize(Engine::current().sceneManager().getWinSize());
}

}  // namespace engine
