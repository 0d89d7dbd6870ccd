#pragma once
// Every change of scene: the caller builds the next scene with its class's
// createScene (its set-up runs then, while this scene still runs) and hands it
// over here, directly or wrapped in a fade through black. The scene manager
// makes the change at the next frame.

#include <memory>

#include "engine/core/Scene.h"

namespace game {

using SceneFactory = std::unique_ptr<engine::Scene> (*)();

// fadeSeconds 0: a direct replacement.
void changeScene(std::unique_ptr<engine::Scene> next, float fadeSeconds);

}  // namespace game
