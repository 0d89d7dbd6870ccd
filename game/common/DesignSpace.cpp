/*
 * Measures the window against the design size and makes sprites stretched to match.
 */
#include "game/common/DesignSpace.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"

namespace game {

WindowSpace readWindowSpace(bool log) {
    WindowSpace space;
    space.size = engine::Engine::current().sceneManager().getWinSize();
    if (log) {
        engine::log("Width=%f", static_cast<double>(space.size.width));
        engine::log("Height=%f", static_cast<double>(space.size.height));
    }
    // Each axis has its own factor, so the picture may be distorted: a 1280 x 720 window gives
    // 1.25 across and 0.9375 up.
    space.scaleFactorx = space.size.width / kDesignWidth;
    space.scaleFactory = space.size.height / kDesignHeight;
    if (log) {
        engine::log("scaleFactorx==%f", static_cast<double>(space.scaleFactorx));
        engine::log("scaleFactory==%f", static_cast<double>(space.scaleFactory));
    }
    return space;
}

engine::Sprite* addScaledSprite(engine::Node* layer, const char* picture, engine::Point position, float scaleX,
                                float scaleY, int z) {
    auto sprite = engine::Sprite::create(picture);
    sprite->setPosition(position);
    sprite->setScaleX(scaleX);
    sprite->setScaleY(scaleY);
    // The layer takes ownership here; the returned pointer is good only while the sprite remains
    // its child.
    return layer->addChild(std::move(sprite), z);
}

}  // namespace game
