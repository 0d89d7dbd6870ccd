#pragma once
// Node timers. A timer belongs to a node and is identified by the node and the
// member function it calls; it advances only while its node runs, so a timer
// set during a scene's set-up starts counting when the scene enters.
//
// Rules callers rely on:
// - a repeating timer fires each time at least its interval has passed since
//   it last fired; a once timer fires once when its delay has passed, then is
//   gone;
// - scheduling a callback already scheduled on the same node adds no timer: the
//   existing one takes the new interval and keeps its delay and repeat count,
//   so a pending once callback fires once, at the time of the first request;
// - a timer may be cancelled or scheduled from inside any callback, its own
//   included; timers added during an update first advance in the next one.

#include <array>
#include <cstring>
#include <limits>
#include <vector>

namespace engine {

class Node;

class Scheduler {
public:
    static constexpr unsigned kRepeatForever = std::numeric_limits<unsigned>::max();

    struct Key {
        Node* node = nullptr;
        std::array<unsigned char, 16> method{};
        bool operator==(const Key&) const = default;
    };
    using Invoker = void (*)(const Key& key, float elapsed);

    template <class T>
    static Key makeKey(Node* node, void (T::*callback)(float)) {
        static_assert(sizeof(callback) <= sizeof(Key::method));
        Key key;
        key.node = node;
        std::memcpy(key.method.data(), &callback, sizeof(callback));
        return key;
    }
    template <class T>
    static void trampoline(const Key& key, float elapsed) {
        void (T::*callback)(float);
        std::memcpy(&callback, key.method.data(), sizeof(callback));
        (static_cast<T*>(key.node)->*callback)(elapsed);
    }

    void schedule(const Key& key, Invoker invoke, float interval, unsigned repeat, float delay);
    void unschedule(const Key& key);
    void unscheduleAllFor(const Node* node);
    bool isScheduled(const Key& key) const;
    size_t timerCount() const;
    size_t timerCountFor(const Node* node) const;
    // The node of every live timer, one entry a timer (read-only, for checks
    // that nothing outlives its scene).
    std::vector<const Node*> timerOwners() const;

    void update(double dt);

private:
    struct Timer {
        Key key;
        Invoker invoke = nullptr;
        double interval = 0;
        double delay = 0;
        double elapsed = 0;
        unsigned repeat = 0;   // further firings after the first; kRepeatForever for ever
        unsigned fired = 0;
        bool delayDone = false;
        bool removed = false;
    };
    Timer* find(const Key& key);
    const Timer* find(const Key& key) const;
    void sweep();

    std::vector<Timer> timers_;
    int updating_ = 0;
};

}  // namespace engine
