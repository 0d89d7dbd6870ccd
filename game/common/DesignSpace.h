#pragma once
// The 1024 x 768 design space every position of the game is given in, origin
// bottom-left. A design point (x, y) stands at (scaleFactorx * x,
// scaleFactory * y): the factors are single-precision quotients of the window
// size, and each product is rounded to single precision again (factor first,
// then times the coordinate; the other order can differ in the last bit).

#include "engine/core/Geometry.h"
#include "engine/core/Node.h"
#include "engine/core/Sprite.h"

namespace game {

constexpr float kDesignWidth = 1024.0f;
constexpr float kDesignHeight = 768.0f;

struct WindowSpace {
    engine::Size size;
    float scaleFactorx = 0;
    float scaleFactory = 0;
};

// The scene set-up's opening: reads the window size (the title scene reads the
// visible size, the same size here) and computes both factors. With `log`, it
// writes "Width=%f", "Height=%f", "scaleFactorx==%f", "scaleFactory==%f".
WindowSpace readWindowSpace(bool log);

inline engine::Point designPoint(float scaleFactorx, float scaleFactory, float x, float y) {
    const float px = scaleFactorx * x;
    const float py = scaleFactory * y;
    return {px, py};
}

// Every sprite, label and menu item is stretched by the two factors separately.
inline void stretch(engine::Node* node, float scaleFactorx, float scaleFactory) {
    node->setScaleX(scaleFactorx);
    node->setScaleY(scaleFactory);
}

inline engine::Point windowCentre(engine::Size size) { return {size.width / 2, size.height / 2}; }

// A sprite made from its picture, placed, scaled by (scaleX, scaleY) — the
// stretch, or 0 by 0 for one that grows in — and added to the layer with z.
engine::Sprite* addScaledSprite(engine::Node* layer, const char* picture, engine::Point position, float scaleX,
                                float scaleY, int z = 0);

}  // namespace game
