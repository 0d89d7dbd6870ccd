/*
 * Keeps timers in one vector and advances them in update(). Cancelling only marks a timer as
 * removed; sweep() erases marked ones, at once when no update is running, otherwise when the
 * outermost update ends. Positions therefore stay valid while callbacks run, and lookups and
 * counts skip marked timers.
 */
#include "engine/core/Scheduler.h"

#include <algorithm>

#include "engine/core/Node.h"

namespace engine {
namespace {
// Frame times are sums of 1/60 s; a deadline met to within a microsecond is met.
constexpr double kSlack = 1e-6;
}  // namespace

Scheduler::Timer* Scheduler::find(const Key& key) {
    for (Timer& t : timers_)
        if (!t.removed && t.key == key) return &t;
    return nullptr;
}

const Scheduler::Timer* Scheduler::find(const Key& key) const {
    for (const Timer& t : timers_)
        if (!t.removed && t.key == key) return &t;
    return nullptr;
}

void Scheduler::schedule(const Key& key, Invoker invoke, float interval, unsigned repeat, float delay) {
    if (Timer* existing = find(key)) {
        existing->interval = interval;
        return;
    }
    Timer t;
    t.key = key;
    t.invoke = invoke;
    t.interval = interval;
    t.delay = delay;
    t.repeat = repeat;
    // Without a delay the first firing waits for the interval; with one it comes after the delay
    // alone.
    t.delayDone = delay <= 0;
    timers_.push_back(t);
}

void Scheduler::unschedule(const Key& key) {
    if (Timer* t = find(key)) t->removed = true;
    if (updating_ == 0) sweep();
}

void Scheduler::unscheduleAllFor(const Node* node) {
    for (Timer& t : timers_)
        if (t.key.node == node) t.removed = true;
    if (updating_ == 0) sweep();
}

bool Scheduler::isScheduled(const Key& key) const { return find(key) != nullptr; }

size_t Scheduler::timerCount() const {
    return static_cast<size_t>(std::count_if(timers_.begin(), timers_.end(),
                                             [](const Timer& t) { return !t.removed; }));
}

size_t Scheduler::timerCountFor(const Node* node) const {
    return static_cast<size_t>(std::count_if(timers_.begin(), timers_.end(), [node](const Timer& t) {
        return !t.removed && t.key.node == node;
    }));
}

std::vector<const Node*> Scheduler::timerOwners() const {
    std::vector<const Node*> owners;
    for (const Timer& t : timers_)
        if (!t.removed) owners.push_back(t.key.node);
    return owners;
}

void Scheduler::sweep() {
    timers_.erase(std::remove_if(timers_.begin(), timers_.end(), [](const Timer& t) { return t.removed; }),
                  timers_.end());
}

void Scheduler::update(double dt) {
    ++updating_;
    // Index-based: a callback may schedule (growing the vector) or cancel.
    // Timers added by a callback lie beyond `count` and first advance in the
    // next update.
    const size_t count = timers_.size();
    for (size_t i = 0; i < count; ++i) {
        Timer& t = timers_[i];
        if (t.removed || !t.key.node->isRunning()) continue;
        t.elapsed += dt;
        bool fire = false;
        if (!t.delayDone) {
            if (t.elapsed + kSlack >= t.delay) {
                t.delayDone = true;
                fire = true;
            }
        } else if (t.elapsed + kSlack >= t.interval) {
            fire = true;
        }
        if (!fire) continue;
        // The overshoot is dropped: with 1/30 s frames a 0.05 s interval fires every second frame,
        // and one long frame fires once.
        t.elapsed = 0;
        // fired is still the count before this firing: repeat 0 ends at the first, repeat 2 at the
        // third.
        const bool last = t.repeat != kRepeatForever && t.fired >= t.repeat;
        ++t.fired;
        // Marked before the callback, so the callback can schedule the same key again as a new
        // timer.
        if (last) t.removed = true;
        // Copied because the callback may grow timers_ and leave t dangling; t must not be used
        // after the call.
        const Key key = t.key;
        const Invoker invoke = t.invoke;
        invoke(key, static_cast<float>(dt));
    }
    --updating_;
    if (updating_ == 0) sweep();
}

}  // namespace engine
