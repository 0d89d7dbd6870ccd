#pragma once
// The scene-graph node. A node owns its children; game code holds plain
// pointers into the tree and never frees a node. The anchor is the centre of
// the content, so a node's position names the centre of what it draws (layers,
// scenes and menus have no content and sit at their position unscaled).
//
// Lifecycle: a node is "running" between onEnter and onExit, which the scene
// manager calls on a scene when it starts and stops running; they reach the
// whole subtree, parent first on enter, children first (in reverse) on exit.
// Actions and timers of a node advance only while it runs, and a node that
// leaves its scene drops its actions, timers and touch listeners for good.

#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/core/Geometry.h"
#include "engine/core/Scheduler.h"

namespace engine {

class Action;
class RenderBackend;

class Node {
public:
    Node();
    virtual ~Node();
    Node(const Node&) = delete;
    Node& operator=(const Node&) = delete;

    // Adds a child drawn after every sibling of lower or equal z; takes
    // ownership and returns the child as its own type.
    template <class T>
    T* addChild(std::unique_ptr<T> child, int z = 0) {
        T* raw = child.get();
        adoptChild(std::unique_ptr<Node>(std::move(child)), z);
        return raw;
    }
    Node* getParent() const { return parent_; }
    const std::vector<std::unique_ptr<Node>>& getChildren() const { return children_; }
    int getLocalZOrder() const { return z_; }

    Point getPosition() const { return position_; }
    void setPosition(Point p) { position_ = p; }
    void setPosition(float x, float y) { position_ = {x, y}; }

    // Uniform scale sets both axes; getScale reads the x axis.
    void setScale(float s) { scaleX_ = scaleY_ = s; }
    float getScale() const { return scaleX_; }
    void setScaleX(float s) { scaleX_ = s; }
    void setScaleY(float s) { scaleY_ = s; }
    float getScaleX() const { return scaleX_; }
    float getScaleY() const { return scaleY_; }

    // Degrees, clockwise on screen.
    void setRotation(float degrees) { rotation_ = degrees; }
    float getRotation() const { return rotation_; }

    void setVisible(bool visible) { visible_ = visible; }
    bool isVisible() const { return visible_; }

    void setOpacity(std::uint8_t opacity) { opacity_ = opacity; }
    std::uint8_t getOpacity() const { return opacity_; }

    void setColor(Color3B color) { color_ = color; }
    Color3B getColor() const { return color_; }

    Size getContentSize() const { return contentSize_; }

    // Parent-space transform of the content rectangle (0,0)-(w,h).
    Affine nodeToParentTransform() const;
    Affine nodeToWorldTransform() const;
    Point convertToNodeSpace(Point world) const;

    // Axis-aligned box, in the parent's space, around the content as
    // positioned, scaled and rotated.
    Rect getBoundingBox() const;

    virtual void onEnter();
    virtual void onExit();
    bool isRunning() const { return running_; }

    // Actions: the node runs them through the engine's action manager.
    Action* runAction(std::unique_ptr<Action> action);
    void stopAllActions();
    size_t numberOfRunningActions() const;

    // Timers, identified by this node and the member function.
    template <class T>
    void schedule(void (T::*callback)(float), float interval) {
        scheduleTimer(Scheduler::makeKey(this, callback), Scheduler::trampoline<T>, interval,
                      Scheduler::kRepeatForever, 0.0f);
    }
    template <class T>
    void scheduleOnce(void (T::*callback)(float), float delay) {
        scheduleTimer(Scheduler::makeKey(this, callback), Scheduler::trampoline<T>, 0.0f, 0,
                      delay);
    }
    template <class T>
    void unschedule(void (T::*callback)(float)) {
        unscheduleTimer(Scheduler::makeKey(this, callback));
    }
    template <class T>
    bool isScheduled(void (T::*callback)(float)) const {
        return isTimerScheduled(Scheduler::makeKey(const_cast<Node*>(this), callback));
    }

    // Drawing: visit draws this node and its subtree in z order, skipping
    // hidden nodes and their children.
    void visit(RenderBackend& backend, const Affine& parentToWorld) const;
    virtual void draw(RenderBackend& /*backend*/, const Affine& /*toWorld*/) const {}

    // Children in drawing order, front last; a callback for each node of the
    // subtree, this node included. Used to order touch listeners.
    template <class F>
    void forEachInDrawOrder(F&& f) const {
        size_t i = 0;
        for (; i < children_.size() && children_[i]->z_ < 0; ++i) children_[i]->forEachInDrawOrder(f);
        f(this);
        for (; i < children_.size(); ++i) children_[i]->forEachInDrawOrder(f);
    }

protected:
    void setContentSize(Size size) { contentSize_ = size; }
    // The content rectangle's corners in window points, and the colour and
    // opacity a picture is drawn with.
    Quad contentQuad(const Affine& toWorld) const;
    Color4B tint() const { return {color_.r, color_.g, color_.b, opacity_}; }
    // Layers, scenes and menus: position is the content origin, not its centre.
    void setAnchorAtOrigin() { anchorAtOrigin_ = true; }

private:
    void adoptChild(std::unique_ptr<Node> child, int z);
    void scheduleTimer(const Scheduler::Key& key, Scheduler::Invoker invoke, float interval,
                       unsigned repeat, float delay);
    void unscheduleTimer(const Scheduler::Key& key);
    bool isTimerScheduled(const Scheduler::Key& key) const;

    Node* parent_ = nullptr;
    std::vector<std::unique_ptr<Node>> children_;
    int z_ = 0;
    Point position_;
    float scaleX_ = 1.0f;
    float scaleY_ = 1.0f;
    float rotation_ = 0.0f;
    bool visible_ = true;
    bool running_ = false;
    bool anchorAtOrigin_ = false;
    std::uint8_t opacity_ = 255;
    Color3B color_;
    Size contentSize_;
};

}  // namespace engine
