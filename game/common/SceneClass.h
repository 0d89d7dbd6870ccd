#pragma once
// The shape every scene class of the game shares: a layer subclass with a
// static scene factory `createScene` and an instance factory `create`.
//
//   class Level3 final : public SceneClass<Level3, SearchScene> { ... };
//   changeScene(Level3::createScene(), 1.0f);
//
// `create` allocates the layer without throwing, runs its set-up (`init`) and
// hands it back, or nothing when either fails. `createScene` wraps the layer in
// a new scene named after the class (the name the trace shows); when the layer
// cannot be made it returns nothing, and the scene manager ignores a request
// for nothing, so play stays where it is.

#include <memory>
#include <new>
#include <string>
#include <typeinfo>

#include "engine/core/Scene.h"

namespace game {

// "Level3" for class Level3: the demangled name of a scene class.
std::string sceneClassName(const std::type_info& type);

template <class Self, class Base>
class SceneClass : public Base {
public:
    using Base::Base;

    static std::unique_ptr<Self> create() {
        std::unique_ptr<Self> layer(new (std::nothrow) Self());
        if (!layer || !layer->init()) return nullptr;
        return layer;
    }

    static std::unique_ptr<engine::Scene> createScene() {
        auto layer = create();
        if (!layer) return nullptr;
        auto scene = engine::Scene::create();
        scene->setName(sceneClassName(typeid(Self)));
        scene->addChild(std::move(layer));
        return scene;
    }
};

}  // namespace game
