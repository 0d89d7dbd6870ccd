#pragma once
// Placeholder until the menus are built.

#include "engine/core/Layer.h"
#include "game/common/SceneClass.h"

class select_Screen final : public game::SceneClass<select_Screen, engine::Layer> {};
