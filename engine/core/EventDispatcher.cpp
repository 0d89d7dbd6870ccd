/*
 * Keeps touch listeners as entries and routes each touch to the listeners that claimed it. A began
 * event asks offerOrder for the candidates and records in claims_ those that accept; later events
 * of the same id go to these owners without a new ranking. Removal only flags an entry, and sweep
 * frees the flagged ones once delivering_ is back to zero, so a callback may remove even the
 * listener that is running it.
 */
#include "engine/core/EventDispatcher.h"

#include <algorithm>
#include <unordered_map>

#include "engine/core/Node.h"
#include "engine/core/TouchListener.h"

namespace engine {

TouchListener* EventDispatcher::addEventListenerWithSceneGraphPriority(
    std::unique_ptr<TouchListener> listener, Node* node) {
    TouchListener* raw = listener.get();
    // Each entry has its own heap allocation, so Entry pointers held by a running dispatch survive
    // when a callback attaches a listener and the vector grows.
    entries_.push_back(std::make_unique<Entry>(Entry{std::move(listener), node, false, false}));
    return raw;
}

TouchListener* EventDispatcher::addEngineListener(std::unique_ptr<TouchListener> listener, Node* node) {
    TouchListener* raw = addEventListenerWithSceneGraphPriority(std::move(listener), node);
    entries_.back()->engineOwned = true;
    return raw;
}

EventDispatcher::Entry* EventDispatcher::entryFor(const TouchListener* listener) {
    for (auto& e : entries_)
        if (!e->removed && e->listener.get() == listener) return e.get();
    return nullptr;
}

void EventDispatcher::removeEventListener(TouchListener* listener) {
    if (Entry* e = entryFor(listener)) e->removed = true;
    sweep();
}

void EventDispatcher::removeAllEventListeners() {
    for (auto& e : entries_)
        if (!e->engineOwned) e->removed = true;
    sweep();
}

void EventDispatcher::removeListenersFor(const Node* node) {
    for (auto& e : entries_)
        if (e->node == node) e->removed = true;
    sweep();
}

void EventDispatcher::sweep() {
    // A listener stays alive until the delivery that may be running it ends.
    if (delivering_ > 0) return;
    std::erase_if(entries_, [](const std::unique_ptr<Entry>& e) { return e->removed; });
    // Claims hold bare pointers, so those of freed listeners must go too; otherwise a later move
    // could reach freed memory or a new listener at the same address.
    for (auto& [id, claim] : claims_)
        std::erase_if(claim.owners, [this](TouchListener* l) { return entryFor(l) == nullptr; });
}

void EventDispatcher::setEnabled(bool enabled) {
    enabled_ = enabled;
    if (!enabled_) claims_.clear();  // a fade cuts every touch in flight
}

size_t EventDispatcher::listenerCount() const {
    return static_cast<size_t>(std::count_if(entries_.begin(), entries_.end(),
                                             [](const std::unique_ptr<Entry>& e) { return !e->removed; }));
}

std::vector<const Node*> EventDispatcher::listenerNodes() const {
    std::vector<const Node*> nodes;
    for (const auto& e : entries_)
        if (!e->removed) nodes.push_back(e->node);
    return nodes;
}

bool EventDispatcher::isAttached(const TouchListener* listener) const {
    return std::any_of(entries_.begin(), entries_.end(), [listener](const std::unique_ptr<Entry>& e) {
        return !e->removed && e->listener.get() == listener;
    });
}

std::vector<EventDispatcher::Entry*> EventDispatcher::offerOrder(const Node* root) {
    std::unordered_map<const Node*, int> drawIndex;
    int next = 0;
    // A node drawn later gets a higher index: with a background at 0 and a button at 2, the
    // descending sort below offers the touch to the button first.
    if (root) root->forEachInDrawOrder([&](const Node* n) { drawIndex[n] = next++; });
    std::vector<std::pair<int, Entry*>> ranked;
    for (auto& e : entries_) {
        if (e->removed || !e->node || !e->node->isRunning()) continue;
        auto found = drawIndex.find(e->node);
        if (found == drawIndex.end()) continue;  // not in the running scene
        ranked.emplace_back(found->second, e.get());
    }
    // Front of the drawing order first; on one node, the earlier attached first.
    std::stable_sort(ranked.begin(), ranked.end(),
                     [](const auto& l, const auto& r) { return l.first > r.first; });
    std::vector<Entry*> order;
    order.reserve(ranked.size());
    for (auto& [index, entry] : ranked) order.push_back(entry);
    return order;
}

void EventDispatcher::dispatch(TouchPhase phase, int id, Point location, const Node* root) {
    if (!enabled_) {
        if (phase == TouchPhase::Ended || phase == TouchPhase::Cancelled) claims_.erase(id);
        return;
    }
    ++delivering_;
    Event event(phase);
    if (phase == TouchPhase::Began) {
        Claim claim;
        claim.start = location;
        Touch touch(id, location, location);
        // The order is a snapshot: a listener attached by a callback is not offered this touch,
        // and one removed by a callback is skipped by its flag.
        for (Entry* e : offerOrder(root)) {
            if (e->removed || !e->listener->onTouchBegan) continue;
            if (!e->listener->onTouchBegan(&touch, &event)) continue;
            claim.owners.push_back(e->listener.get());
            if (e->listener->isSwallowTouches()) break;
        }
        // A touch that nobody accepts leaves no claim, not even an older one under the same id.
        if (claim.owners.empty())
            claims_.erase(id);
        else
            claims_[id] = std::move(claim);
    } else if (auto found = claims_.find(id); found != claims_.end()) {
        const Claim claim = found->second;  // a callback may end other claims
        if (phase != TouchPhase::Moved) claims_.erase(id);
        Touch touch(id, location, claim.start);
        for (TouchListener* l : claim.owners) {
            // An earlier owner's callback may have removed this listener, so each owner is looked
            // up again just before its call.
            Entry* e = entryFor(l);
            if (!e) continue;
            auto& callback = phase == TouchPhase::Moved   ? l->onTouchMoved
                             : phase == TouchPhase::Ended ? l->onTouchEnded
                                                          : l->onTouchCancelled;
            if (callback) callback(&touch, &event);
        }
    }
    --delivering_;
    // Inside a nested dispatch the count is still above zero here, so the outermost one does the
    // freeing.
    sweep();
}

}  // namespace engine
