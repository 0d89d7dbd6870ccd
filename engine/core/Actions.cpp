/*
 * Implements the timed actions as a clock plus an effect. IntervalAction turns frame times into a
 * progress value, and its subclasses write that progress to the node; the composite actions have
 * no effect of their own but start and step inner actions. The seconds returned by step tie them
 * together: unused time passes from a finished action to the one after it. start must run before
 * step, since it sets the node and the starting values.
 */
#include <algorithm>

#include "engine/core/Action.h"
#include "engine/core/Node.h"

namespace engine {
namespace {
constexpr double kSlack = 1e-6;  // as the scheduler: sums of frame times
}

void IntervalAction::start(Node* target) {
    Action::start(target);
    elapsed_ = 0;
    done_ = false;
}

double IntervalAction::step(double dt) {
    if (done_) return dt;
    elapsed_ += dt;
    // The slack lets an action end on the expected frame despite rounding: three steps of 0.1 sum
    // to slightly less than a 0.3f duration and would otherwise need a fourth. A zero duration
    // also ends here on its first step, before the division below.
    if (elapsed_ + kSlack >= duration_) {
        done_ = true;
        update(1.0f);
        return std::max(0.0, elapsed_ - duration_);
    }
    update(static_cast<float>(elapsed_ / duration_));
    return 0;
}

std::unique_ptr<MoveTo> MoveTo::create(float duration, Point target) {
    return std::make_unique<MoveTo>(duration, target);
}

void MoveTo::start(Node* target) {
    IntervalAction::start(target);
    start_ = previous_ = target->getPosition();
    delta_ = {end_.x - start_.x, end_.y - start_.y};
}

void MoveTo::update(float t) {
    // Carry along whatever else moved the node since our last step, so two
    // moves on one node add up.
    const Point now = target_->getPosition();
    // Example on one axis: a move from 0 to 100 has set 50 when another action pushes the node to
    // 60. The start becomes 10, so this move ends at 110 and the push is kept.
    start_.x += now.x - previous_.x;
    start_.y += now.y - previous_.y;
    const Point next{start_.x + delta_.x * t, start_.y + delta_.y * t};
    target_->setPosition(next);
    previous_ = next;
}

std::unique_ptr<Action> MoveTo::clone() const { return std::make_unique<MoveTo>(static_cast<float>(duration()), end_); }

std::unique_ptr<ScaleTo> ScaleTo::create(float duration, float scale) {
    return std::make_unique<ScaleTo>(duration, scale, scale);
}
std::unique_ptr<ScaleTo> ScaleTo::create(float duration, float scaleX, float scaleY) {
    return std::make_unique<ScaleTo>(duration, scaleX, scaleY);
}

void ScaleTo::start(Node* target) {
    IntervalAction::start(target);
    startX_ = target->getScaleX();
    startY_ = target->getScaleY();
}

void ScaleTo::update(float t) {
    if (t >= 1.0f) {  // land exactly on the target factors
        target_->setScaleX(endX_);
        target_->setScaleY(endY_);
        return;
    }
    target_->setScaleX(startX_ + (endX_ - startX_) * t);
    target_->setScaleY(startY_ + (endY_ - startY_) * t);
}

std::unique_ptr<Action> ScaleTo::clone() const {
    return std::make_unique<ScaleTo>(static_cast<float>(duration()), endX_, endY_);
}

std::unique_ptr<FadeOut> FadeOut::create(float duration) { return std::make_unique<FadeOut>(duration); }

void FadeOut::start(Node* target) {
    IntervalAction::start(target);
    startOpacity_ = target->getOpacity();
}

void FadeOut::update(float t) {
    // The cast truncates, so adding 0.5 rounds to nearest: from 255, halfway gives 127.5 + 0.5 =
    // 128, and t = 1 gives 0.
    target_->setOpacity(static_cast<std::uint8_t>(startOpacity_ * (1.0f - t) + 0.5f));
}

std::unique_ptr<Action> FadeOut::clone() const { return std::make_unique<FadeOut>(static_cast<float>(duration())); }

std::unique_ptr<RotateBy> RotateBy::create(float duration, float degrees) {
    return std::make_unique<RotateBy>(duration, degrees);
}

void RotateBy::start(Node* target) {
    IntervalAction::start(target);
    startAngle_ = target->getRotation();
}

void RotateBy::update(float t) { target_->setRotation(startAngle_ + delta_ * t); }

std::unique_ptr<Action> RotateBy::clone() const {
    return std::make_unique<RotateBy>(static_cast<float>(duration()), delta_);
}

std::unique_ptr<Sequence> Sequence::create(std::vector<std::unique_ptr<Action>> actions) {
    return std::make_unique<Sequence>(std::move(actions));
}

Sequence::Sequence(std::vector<std::unique_ptr<Action>> actions) : actions_(std::move(actions)) {}

void Sequence::start(Node* target) {
    Action::start(target);
    current_ = 0;
    // Later parts start only when reached, so each reads the node as the part before left it.
    if (!actions_.empty()) actions_[0]->start(target);
}

double Sequence::step(double dt) {
    // Time left over when one action ends goes to the next, so a sequence
    // lasts exactly the sum of its parts.
    while (current_ < actions_.size()) {
        dt = actions_[current_]->step(dt);
        if (!actions_[current_]->isDone()) return 0;
        if (++current_ < actions_.size()) actions_[current_]->start(target_);
        // With no time left the next part, already started, waits for the next step; a part of
        // zero duration goes round the loop again and finishes in this one.
        if (dt <= 0 && current_ < actions_.size() && actions_[current_]->duration() > 0) return 0;
    }
    return dt;
}

double Sequence::duration() const {
    double total = 0;
    for (const auto& a : actions_) total += a->duration();
    return total;
}

std::unique_ptr<Action> Sequence::clone() const {
    std::vector<std::unique_ptr<Action>> copies;
    copies.reserve(actions_.size());
    for (const auto& a : actions_) copies.push_back(a->clone());
    return std::make_unique<Sequence>(std::move(copies));
}

std::unique_ptr<Repeat> Repeat::create(std::unique_ptr<Action> inner, unsigned times) {
    return std::make_unique<Repeat>(std::move(inner), times);
}

Repeat::Repeat(std::unique_ptr<Action> inner, unsigned times) : inner_(std::move(inner)), times_(times) {}

void Repeat::start(Node* target) {
    Action::start(target);
    count_ = 0;
    // With zero times the inner action is left alone: isDone holds at once and step hands back all
    // of dt.
    if (times_ > 0) inner_->start(target);
}

double Repeat::step(double dt) {
    while (count_ < times_) {
        dt = inner_->step(dt);
        if (!inner_->isDone()) return 0;
        if (++count_ < times_) inner_->start(target_);
        if (dt <= 0 && count_ < times_ && inner_->duration() > 0) return 0;
    }
    return dt;
}

std::unique_ptr<Action> Repeat::clone() const { return std::make_unique<Repeat>(inner_->clone(), times_); }

std::unique_ptr<RepeatForever> RepeatForever::create(std::unique_ptr<Action> inner) {
    return std::make_unique<RepeatForever>(std::move(inner));
}

void RepeatForever::start(Node* target) {
    Action::start(target);
    inner_->start(target);
}

double RepeatForever::step(double dt) {
    // Time left over at the end of a round starts the next one, so rounds do
    // not drift; an inner action of no duration gets one round a step.
    double left = inner_->step(dt);
    // With rounds of 0.25 s and a step of 0.625 s, two rounds finish with 0.375 s and then 0.125 s
    // left, and the third starts with that 0.125 s.
    while (inner_->isDone()) {
        inner_->start(target_);
        if (left <= 0 || inner_->duration() <= 0) break;
        left = inner_->step(left);
    }
    return 0;
}

// One round stands for the whole, which has no end.
double RepeatForever::duration() const { return inner_->duration(); }

std::unique_ptr<Action> RepeatForever::clone() const { return std::make_unique<RepeatForever>(inner_->clone()); }

}  // namespace engine
