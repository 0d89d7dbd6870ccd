/*
 * Keeps and draws a tree of positioned nodes, and ties each node's actions, timers and listeners
 * to its life in the tree. Transforms are worked out afresh from position, scale, rotation and
 * size on each request, so the setters need no bookkeeping. Actions and timers are not stored here
 * but handed to the current engine's managers, which is why both exit and destruction must clear
 * them there.
 */
#include "engine/core/Node.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Action.h"
#include "engine/core/Engine.h"
#include "engine/core/RenderBackend.h"

namespace engine {

Node::Node() = default;

Node::~Node() {
    // Children go first (the vector's destructor), but what refers to this
    // node from outside the tree must be dropped now.
    if (Engine::hasCurrent()) {
        // This body runs before children_ is destroyed, so the node is unregistered before its
        // children are.
        Engine& engine = Engine::current();
        engine.actionManager().removeAllFor(this);
        engine.scheduler().unscheduleAllFor(this);
        engine.eventDispatcher().removeListenersFor(this);
    }
}

void Node::adoptChild(std::unique_ptr<Node> child, int z) {
    Node* raw = child.get();
    // The child must not be null. Its z is fixed from here on, which keeps children_ sorted.
    raw->parent_ = this;
    raw->z_ = z;
    // Stable by z: after every sibling of lower or equal z.
    auto at = std::upper_bound(children_.begin(), children_.end(), z,
                               [](int value, const std::unique_ptr<Node>& n) { return value < n->z_; });
    children_.insert(at, std::move(child));
    // A child added to a running parent has missed its onEnter, so it gets it now.
    if (running_) raw->onEnter();
}

Affine Node::nodeToParentTransform() const {
    const float radians = rotation_ * 3.14159265358979323846f / 180.0f;
    const float cs = std::cos(radians), sn = std::sin(radians);
    // Clockwise on screen in a y-up space: x' = x cos + y sin, y' = -x sin + y cos.
    Affine t;
    // At scale 1 and 90 degrees, cos is 0 and sin is 1, so (1, 0) turns to (0, -1), pointing down.
    t.a = cs * scaleX_;
    t.b = -sn * scaleX_;
    t.c = sn * scaleY_;
    t.d = cs * scaleY_;
    t.tx = position_.x;
    t.ty = position_.y;
    if (!anchorAtOrigin_) {
        // Shifts the result so that the content's centre lands on the position: a plain 100 x 40
        // node at (200, 100) first maps its centre to (250, 120), so its origin moves to (150,
        // 80).
        const Point anchor = t.apply({contentSize_.width * 0.5f, contentSize_.height * 0.5f});
        t.tx -= anchor.x - position_.x;
        t.ty -= anchor.y - position_.y;
    }
    return t;
}

Affine Node::nodeToWorldTransform() const {
    Affine t = nodeToParentTransform();
    for (const Node* p = parent_; p; p = p->parent_) t = p->nodeToParentTransform() * t;
    return t;
}

Point Node::convertToNodeSpace(Point world) const {
    return nodeToWorldTransform().inverse().apply(world);
}

Rect Node::getBoundingBox() const {
    const Affine t = nodeToParentTransform();
    const Point corners[4] = {t.apply({0, 0}), t.apply({contentSize_.width, 0}),
                              t.apply({contentSize_.width, contentSize_.height}),
                              t.apply({0, contentSize_.height})};
    // Rotation or a negative scale can make a different corner the extreme one; 100 x 40 turned by
    // 90 degrees gives a 40 x 100 box.
    float minX = corners[0].x, maxX = corners[0].x, minY = corners[0].y, maxY = corners[0].y;
    for (const Point& p : corners) {
        minX = std::min(minX, p.x);
        maxX = std::max(maxX, p.x);
        minY = std::min(minY, p.y);
        maxY = std::max(maxY, p.y);
    }
    return {{minX, minY}, {maxX - minX, maxY - minY}};
}

Quad Node::contentQuad(const Affine& toWorld) const {
    const float w = contentSize_.width, h = contentSize_.height;
    return {{toWorld.apply({0, 0}), toWorld.apply({w, 0}), toWorld.apply({w, h}), toWorld.apply({0, h})}};
}

void Node::onEnter() {
    running_ = true;
    // Children may be added by a child's onEnter; index so the walk survives it.
    for (size_t i = 0; i < children_.size(); ++i) children_[i]->onEnter();
}

// An override must call this version too, or the children are not told and the registrations stay.
void Node::onExit() {
    for (size_t i = children_.size(); i-- > 0;) children_[i]->onExit();
    running_ = false;
    // Leaving is for good: nothing of this node may advance again.
    Engine& engine = Engine::current();
    engine.actionManager().removeAllFor(this);
    engine.scheduler().unscheduleAllFor(this);
    engine.eventDispatcher().removeListenersFor(this);
}

Action* Node::runAction(std::unique_ptr<Action> action) {
    return Engine::current().actionManager().add(std::move(action), this);
}

void Node::stopAllActions() { Engine::current().actionManager().removeAllFor(this); }

size_t Node::numberOfRunningActions() const { return Engine::current().actionManager().countFor(this); }

void Node::scheduleTimer(const Scheduler::Key& key, Scheduler::Invoker invoke, float interval,
                         unsigned repeat, float delay) {
    Engine::current().scheduler().schedule(key, invoke, interval, repeat, delay);
}

void Node::unscheduleTimer(const Scheduler::Key& key) { Engine::current().scheduler().unschedule(key); }

bool Node::isTimerScheduled(const Scheduler::Key& key) const {
    return Engine::current().scheduler().isScheduled(key);
}

void Node::visit(RenderBackend& backend, const Affine& parentToWorld) const {
    if (!visible_) return;
    const Affine toWorld = parentToWorld * nodeToParentTransform();
    size_t i = 0;
    // children_ is sorted by z, so one index splits it: negative z goes behind this node, the rest
    // in front. Only the transform is passed down, not opacity or colour.
    for (; i < children_.size() && children_[i]->z_ < 0; ++i) children_[i]->visit(backend, toWorld);
    draw(backend, toWorld);
    for (; i < children_.size(); ++i) children_[i]->visit(backend, toWorld);
}

}  // namespace engine
