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
    // The layer's own set-up, which a scene set-up calls first: the layer
    // takes the window's size. It cannot fail here; the flag is for scene
    // set-ups to pass on.
    virtual bool init();

    virtual bool onTouchBegan(Touch* touch, Event* event);
    virtual void onTouchMoved(Touch* touch, Event* event);
    virtual void onTouchEnded(Touch* touch, Event* event);
};

}  // namespace engine
