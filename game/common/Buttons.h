#pragma once
// Buttons, button feedback and sounds, as every scene uses them.
//
// - A sprite button is a plain sprite hit-tested by its current bounding box
//   (edges included), whatever its visibility or opacity.
// - A one-item menu is a board button: an image item (the same picture for
//   normal and pressed) stretched by the two factors, alone in a menu placed at
//   a design point and not stretched. The menu takes touches through its own
//   listener; the scene keeps the item and the menu.
// - The pop effect scales a button to s1 in 0.1 s and back to s2 in 0.1 s,
//   s2 = (sx + sy) / 2 in single precision, s1 = that sum widened to double,
//   times 1.2, divided by 2.0, rounded to single precision. The button ends
//   uniformly scaled by s2.
// - A sound effect plays once: no loop, pitch 1.0, pan 0.0, gain 1.0.

#include <functional>

#include "engine/core/Geometry.h"
#include "engine/core/Layer.h"
#include "engine/core/Menu.h"
#include "engine/core/MenuItemImage.h"
#include "engine/core/TouchListener.h"

namespace game {

inline bool isHit(const engine::Node* button, engine::Point touch) {
    return button->getBoundingBox().containsPoint(touch);
}

// One listener, one touch at a time, swallowing, bound to the layer's
// began, moved and ended handlers (none for a cancelled touch), attached with
// the layer's scene-graph priority.
engine::TouchListener* registerTouchListener(engine::Layer* layer);

struct OneItemMenu {
    engine::MenuItemImage* item = nullptr;
    engine::Menu* menu = nullptr;
};

OneItemMenu addOneItemMenu(engine::Layer* layer, const char* picture, std::function<void()> action,
                           engine::Point position, float scaleFactorx, float scaleFactory, int z = 0);

struct PopScales {
    float s1;
    float s2;
};
PopScales popScales(float scaleFactorx, float scaleFactory);
void popEffect(engine::Node* button, float scaleFactorx, float scaleFactory);

void playSoundEffect(const char* file);

// Removes every listener of the engine's one dispatcher: a board's first step.
void removeAllListeners();

}  // namespace game
