/*
 * Gives a layer the window's size in init and default touch handlers that claim nothing, for
 * derived classes to override.
 */
#include "engine/core/Layer.h"

#include "engine/core/Engine.h"

namespace engine {

Layer::Layer() { setAnchorAtOrigin(); }

bool Layer::init() {
    setContentSize(Engine::current().sceneManager().getWinSize());
    return true;
}

bool Layer::onTouchBegan(Touch*, Event*) { return false; }
void Layer::onTouchMoved(Touch*, Event*) {}
void Layer::onTouchEnded(Touch*, Event*) {}

}  // namespace engine
