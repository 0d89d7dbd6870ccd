#pragma once
// Holds every running action with its node. Actions advance only while their
// node runs and take their starting values when they first advance, from the
// node as it stood at the start of that frame's update; one started during an
// update (from a timer callback) first advances in the next. A node's actions
// are dropped when it leaves its scene or is freed. Finished actions are freed
// at the end of the update.

#include <memory>
#include <vector>

#include "engine/core/Action.h"

namespace engine {

class Node;

class ActionManager {
public:
    Action* add(std::unique_ptr<Action> action, Node* target);
    void removeAllFor(const Node* target);
    size_t countFor(const Node* target) const;
    size_t count() const { return entries_.size(); }
    // The node of every action not yet removed, one entry an action
    // (read-only, for checks that nothing outlives its scene).
    std::vector<const Node*> actionTargets() const;

    void update(double dt);
    void setUpdating(bool updating) { inFrame_ = updating; }

private:
    struct Entry {
        std::unique_ptr<Action> action;
        Node* target = nullptr;
        bool started = false;
        bool fresh = false;
        bool removed = false;
    };
    static bool advancesNow(const Entry& e);

    std::vector<Entry> entries_;
    bool inFrame_ = false;
    bool stepping_ = false;
};

}  // namespace engine
