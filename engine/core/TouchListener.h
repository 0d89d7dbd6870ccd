#pragma once
// A listener of the one-touch-at-a-time kind: began returns whether it claims
// the touch; a claimed touch's moves, end or cancel come to the same listener.
// With swallowing on, a claimed touch is offered to no listener behind it.
// Callbacks left empty are skipped (an empty began claims nothing).

#include <functional>
#include <memory>

namespace engine {

class Touch;
class Event;

class TouchListener {
public:
    static std::unique_ptr<TouchListener> create() { return std::make_unique<TouchListener>(); }

    std::function<bool(Touch*, Event*)> onTouchBegan;
    std::function<void(Touch*, Event*)> onTouchMoved;
    std::function<void(Touch*, Event*)> onTouchEnded;
    std::function<void(Touch*, Event*)> onTouchCancelled;

    void setSwallowTouches(bool swallow) { swallow_ = swallow; }
    bool isSwallowTouches() const { return swallow_; }

private:
    bool swallow_ = false;
};

}  // namespace engine
