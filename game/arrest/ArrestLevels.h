#pragma once
// Placeholder until the arrest scenes are built: every class exists and makes an empty scene.

#include "engine/core/Layer.h"
#include "game/common/SceneClass.h"

class Level1_2 final : public game::SceneClass<Level1_2, engine::Layer> {};
class Level2_2 final : public game::SceneClass<Level2_2, engine::Layer> {};
class Level3_2 final : public game::SceneClass<Level3_2, engine::Layer> {};
class Level4_2 final : public game::SceneClass<Level4_2, engine::Layer> {};
class Level5_2 final : public game::SceneClass<Level5_2, engine::Layer> {};
class Level6_2 final : public game::SceneClass<Level6_2, engine::Layer> {};
class Level7_2 final : public game::SceneClass<Level7_2, engine::Layer> {};
class Level8_2 final : public game::SceneClass<Level8_2, engine::Layer> {};
class Level9_2 final : public game::SceneClass<Level9_2, engine::Layer> {};
class Level10_2 final : public game::SceneClass<Level10_2, engine::Layer> {};
