#pragma once
// Placeholder until the menus are built.

#include "engine/core/Layer.h"
#include "game/common/SceneClass.h"

class HelloWorld final : public game::SceneClass<HelloWorld, engine::Layer> {};
