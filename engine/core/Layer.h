#pragma once
// A layer covers the whole window and sits at the window's origin unscaled, so
// positions in a layer are window positions. Scene classes derive from it.

#include "engine/core/Node.h"

namespace engine {

class Touch;
class Event;

class Layer : public Node {
public:
    Layer();
    // The layer's own set-up; a scene set-up calls it first. Fails only when
    // the engine cannot size the layer (no scene manager view).
    virtual bool init();

    virtual bool onTouchBegan(Touch* touch, Event* event);
    virtual void onTouchMoved(Touch* touch, Event* event);
    virtual void onTouchEnded(Touch* touch, Event* event);
};

}  // namespace engine
