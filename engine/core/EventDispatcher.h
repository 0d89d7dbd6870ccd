#pragma once
// The one event dispatcher. It owns the attached listeners; each is attached
// with a node's scene-graph priority, so a touch is offered from the front of
// the drawing order backwards. A listener whose node is not running (its scene
// has not entered yet, or has left) does nothing.
//
// Rules callers rely on:
// - the first swallowing listener that claims a touch in began gets its
//   moves and end, and no other listener sees the touch;
// - removeAllEventListeners drops every listener attached so far, whatever its
//   node (a pending scene's, every menu's), except the engine's own;
// - removal and attachment may happen while a touch is being delivered: the
//   delivery under way ends normally and the change holds from the next event;
// - while disabled (the scene manager disables it during a fade) every touch
//   event is dropped, and touches that began then are never delivered.

#include <map>
#include <memory>
#include <vector>

#include "engine/core/Geometry.h"
#include "engine/core/Touch.h"
#include "engine/core/TouchListener.h"

namespace engine {

class Node;

class EventDispatcher {
public:
    TouchListener* addEventListenerWithSceneGraphPriority(std::unique_ptr<TouchListener> listener,
                                                          Node* node);
    // A listener that survives removeAllEventListeners.
    TouchListener* addEngineListener(std::unique_ptr<TouchListener> listener, Node* node);
    void removeEventListener(TouchListener* listener);
    void removeAllEventListeners();
    void removeListenersFor(const Node* node);

    void setEnabled(bool enabled);
    bool isEnabled() const { return enabled_; }

    // Delivers one event of touch `id`. `root` is the running scene, whose
    // drawing order decides which listener is offered a new touch first.
    void dispatch(TouchPhase phase, int id, Point location, const Node* root);

    size_t listenerCount() const;
    // The node of every attached listener, the engine's own included, one
    // entry a listener (read-only, for checks that nothing outlives its scene).
    std::vector<const Node*> listenerNodes() const;
    bool isAttached(const TouchListener* listener) const;

private:
    struct Entry {
        std::unique_ptr<TouchListener> listener;
        Node* node = nullptr;
        bool engineOwned = false;
        bool removed = false;
    };
    struct Claim {
        Point start;
        std::vector<TouchListener*> owners;
    };
    Entry* entryFor(const TouchListener* listener);
    std::vector<Entry*> offerOrder(const Node* root);
    void sweep();

    std::vector<std::unique_ptr<Entry>> entries_;  // stable while delivering
    std::map<int, Claim> claims_;
    int delivering_ = 0;
    bool enabled_ = true;
};

}  // namespace engine
