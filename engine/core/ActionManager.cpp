/*
 * Keeps the running actions in a flat list of entries and advances them once per update. An entry
 * goes from added to started, then is stepped until it is flagged as removed and swept out.
 * Starting and stepping are two separate passes over the list, and the flags decide which entries
 * take part in each.
 */
#include "engine/core/ActionManager.h"

#include <algorithm>

#include "engine/core/Action.h"
#include "engine/core/Node.h"

namespace engine {

Action* ActionManager::add(std::unique_ptr<Action> action, Node* target) {
    Action* raw = action.get();
    entries_.push_back({std::move(action), target, false, inFrame_, false});
    return raw;
}

void ActionManager::removeAllFor(const Node* target) {
    for (Entry& e : entries_)
        if (e.target == target) e.removed = true;
    // During a step the loop is still walking entries_, so erasing here would shift entries under
    // it; the flag is enough until update sweeps.
    if (!stepping_)
        entries_.erase(std::remove_if(entries_.begin(), entries_.end(), [](const Entry& e) { return e.removed; }),
                       entries_.end());
}

size_t ActionManager::countFor(const Node* target) const {
    return static_cast<size_t>(std::count_if(entries_.begin(), entries_.end(), [target](const Entry& e) {
        return !e.removed && e.target == target;
    }));
}

std::vector<const Node*> ActionManager::actionTargets() const {
    std::vector<const Node*> targets;
    for (const Entry& e : entries_)
        if (!e.removed) targets.push_back(e.target);
    return targets;
}

// The removed test comes first because a dropped entry's node may already be freed and must not be
// read.
bool ActionManager::advancesNow(const Entry& e) { return !e.removed && !e.fresh && e.target->isRunning(); }

void ActionManager::update(double dt) {
    stepping_ = true;
    // Every action that first runs in this frame takes the node as the frame
    // found it, before any other action steps: two moves run at one moment
    // start from the same point.
    for (Entry& e : entries_) {
        if (!advancesNow(e) || e.started) continue;
        e.action->start(e.target);
        e.started = true;
    }
    for (Entry& e : entries_) {
        if (!advancesNow(e)) continue;
        e.action->step(dt);
        if (e.action->isDone()) e.removed = true;
    }
    stepping_ = false;
    for (Entry& e : entries_) e.fresh = false;
    entries_.erase(std::remove_if(entries_.begin(), entries_.end(), [](const Entry& e) { return e.removed; }),
                   entries_.end());
}

}  // namespace engine
