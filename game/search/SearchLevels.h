#pragma once
// Placeholder until the search scenes are built: every class exists and makes an empty scene.

#include "engine/core/Layer.h"
#include "game/common/SceneClass.h"

class Level1 final : public game::SceneClass<Level1, engine::Layer> {};
class Level2 final : public game::SceneClass<Level2, engine::Layer> {};
class Level3 final : public game::SceneClass<Level3, engine::Layer> {};
class Level4 final : public game::SceneClass<Level4, engine::Layer> {};
class Level5 final : public game::SceneClass<Level5, engine::Layer> {};
class Level6 final : public game::SceneClass<Level6, engine::Layer> {};
class Level7 final : public game::SceneClass<Level7, engine::Layer> {};
class Level8 final : public game::SceneClass<Level8, engine::Layer> {};
class Level9 final : public game::SceneClass<Level9, engine::Layer> {};
class Level10 final : public game::SceneClass<Level10, engine::Layer> {};
