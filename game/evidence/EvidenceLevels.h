#pragma once
// Placeholder until the evidence scenes are built: every class exists and makes an empty scene.

#include "engine/core/Layer.h"
#include "game/common/SceneClass.h"

class Level1_1 final : public game::SceneClass<Level1_1, engine::Layer> {};
class Level2_1 final : public game::SceneClass<Level2_1, engine::Layer> {};
class Level3_1 final : public game::SceneClass<Level3_1, engine::Layer> {};
class Level4_1 final : public game::SceneClass<Level4_1, engine::Layer> {};
class Level5_1 final : public game::SceneClass<Level5_1, engine::Layer> {};
class Level6_1 final : public game::SceneClass<Level6_1, engine::Layer> {};
class Level7_1 final : public game::SceneClass<Level7_1, engine::Layer> {};
class Level8_1 final : public game::SceneClass<Level8_1, engine::Layer> {};
class Level9_1 final : public game::SceneClass<Level9_1, engine::Layer> {};
class Level10_1 final : public game::SceneClass<Level10_1, engine::Layer> {};
