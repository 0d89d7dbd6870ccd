#pragma once
// Timed actions run on a node: move to, scale to, fade out, rotate by,
// sequence, repeat a number of times, repeat for ever. Durations are seconds.
// An action takes its starting values from the node when it starts, so one
// made in a scene's set-up starts from the node as it is when the scene enters.
// Several actions on one node run side by side; two moves add up, since each
// step carries along what the other moved since its own last step.

#include <memory>
#include <vector>

#include "engine/core/Geometry.h"

namespace engine {

class Node;

class Action {
public:
    virtual ~Action() = default;
    // Takes the node's current values as the starting point.
    virtual void start(Node* target) { target_ = target; }
    // Advances by dt seconds; returns the seconds of dt left over once the
    // action is done (so a sequence can hand them to its next action).
    virtual double step(double dt) = 0;
    virtual bool isDone() const = 0;
    virtual double duration() const = 0;
    virtual std::unique_ptr<Action> clone() const = 0;
    Node* target() const { return target_; }

protected:
    Node* target_ = nullptr;
};

// An action that runs for a fixed time and sets its node from a progress t
// in [0, 1].
class IntervalAction : public Action {
public:
    explicit IntervalAction(float duration) : duration_(duration) {}
    void start(Node* target) override;
    double step(double dt) override;
    bool isDone() const override { return done_; }
    double duration() const override { return duration_; }

protected:
    virtual void update(float t) = 0;

private:
    double duration_;
    double elapsed_ = 0;
    bool done_ = false;
};

class MoveTo final : public IntervalAction {
public:
    static std::unique_ptr<MoveTo> create(float duration, Point target);
    MoveTo(float duration, Point target) : IntervalAction(duration), end_(target) {}
    void start(Node* target) override;
    std::unique_ptr<Action> clone() const override;

protected:
    void update(float t) override;

private:
    Point end_;
    Point start_;
    Point delta_;
    Point previous_;
};

class ScaleTo final : public IntervalAction {
public:
    static std::unique_ptr<ScaleTo> create(float duration, float scale);
    static std::unique_ptr<ScaleTo> create(float duration, float scaleX, float scaleY);
    ScaleTo(float duration, float sx, float sy) : IntervalAction(duration), endX_(sx), endY_(sy) {}
    void start(Node* target) override;
    std::unique_ptr<Action> clone() const override;

protected:
    void update(float t) override;

private:
    float endX_, endY_;
    float startX_ = 1, startY_ = 1;
};

class FadeOut final : public IntervalAction {
public:
    static std::unique_ptr<FadeOut> create(float duration);
    explicit FadeOut(float duration) : IntervalAction(duration) {}
    void start(Node* target) override;
    std::unique_ptr<Action> clone() const override;

protected:
    void update(float t) override;

private:
    float startOpacity_ = 255;
};

class RotateBy final : public IntervalAction {
public:
    static std::unique_ptr<RotateBy> create(float duration, float degrees);
    RotateBy(float duration, float degrees) : IntervalAction(duration), delta_(degrees) {}
    void start(Node* target) override;
    std::unique_ptr<Action> clone() const override;

protected:
    void update(float t) override;

private:
    float delta_;
    float startAngle_ = 0;
};

class Sequence final : public Action {
public:
    static std::unique_ptr<Sequence> create(std::vector<std::unique_ptr<Action>> actions);
    template <class... A>
    static std::unique_ptr<Sequence> create(std::unique_ptr<A>... actions) {
        std::vector<std::unique_ptr<Action>> list;
        (list.push_back(std::move(actions)), ...);
        return create(std::move(list));
    }
    explicit Sequence(std::vector<std::unique_ptr<Action>> actions);
    void start(Node* target) override;
    double step(double dt) override;
    bool isDone() const override { return current_ >= actions_.size(); }
    double duration() const override;
    std::unique_ptr<Action> clone() const override;

private:
    std::vector<std::unique_ptr<Action>> actions_;
    size_t current_ = 0;
};

// Runs its inner action `times` times in a row; each run starts from the node
// as the previous one left it.
class Repeat final : public Action {
public:
    static std::unique_ptr<Repeat> create(std::unique_ptr<Action> inner, unsigned times);
    Repeat(std::unique_ptr<Action> inner, unsigned times);
    void start(Node* target) override;
    double step(double dt) override;
    bool isDone() const override { return count_ >= times_; }
    double duration() const override { return inner_->duration() * times_; }
    std::unique_ptr<Action> clone() const override;

private:
    std::unique_ptr<Action> inner_;
    unsigned times_;
    unsigned count_ = 0;
};

class RepeatForever final : public Action {
public:
    static std::unique_ptr<RepeatForever> create(std::unique_ptr<Action> inner);
    explicit RepeatForever(std::unique_ptr<Action> inner) : inner_(std::move(inner)) {}
    void start(Node* target) override;
    double step(double dt) override;
    bool isDone() const override { return false; }
    double duration() const override;
    std::unique_ptr<Action> clone() const override;

private:
    std::unique_ptr<Action> inner_;
};

}  // namespace engine
