/*
 * Keeps one entry per node with its running actions, and steps them by the time passed on a shared
 * clock. The ordered list owns the entries and the map finds them by node; both must change
 * together. Removal only blanks an entry's target, and update() later sweeps blanked entries out.
 */
#include "engine/actions/ActionManager.h"

#include <algorithm>

#include "engine/actions/Action.h"
#include "engine/scene/Node.h"
#include "engine/scheduler/Scheduler.h"

namespace engine {

// Only a reference is kept, so the clock must outlive the manager.
ActionManager::ActionManager(const Scheduler& clock) : clock_(clock) {}

// Defined here, where Action is a complete type, because destroying the entries releases their
// actions.
ActionManager::~ActionManager() = default;

ActionManager::TargetActions* ActionManager::find(const Node* target) const {
    auto it = index_.find(target);
    return it == index_.end() ? nullptr : it->second;
}

void ActionManager::add(Node* target, Action* action) {
    TargetActions* entry = find(target);
    if (!entry) {
        // Entries are allocated singly, so the map's pointers stay valid when the list grows. A
        // node outside the running scene starts paused.
        targets_.push_back(std::make_unique<TargetActions>(TargetActions{target, !target->isRunning(), {}}));
        entry = targets_.back().get();
        index_[target] = entry;
    }
    // Start values are read now even if the node is paused; only its time waits.
    action->start(target);
    entry->actions.push_back({RefPtr<Action>(action), clock_.now()});
}

void ActionManager::removeAll(Node* target) {
    if (TargetActions* entry = find(target)) {
        entry->actions.clear();
        // The entry stays in the list so that indices do not shift under a running update().
        entry->target = nullptr;
        index_.erase(target);
    }
}

std::size_t ActionManager::count(const Node* target) const {
    const TargetActions* entry = find(target);
    return entry ? entry->actions.size() : 0;
}

std::size_t ActionManager::totalCount() const {
    std::size_t total = 0;
    for (const auto& entry : targets_) total += entry->actions.size();
    return total;
}

void ActionManager::pauseTarget(Node* target) {
    if (TargetActions* entry = find(target)) entry->paused = true;
}

void ActionManager::resumeTarget(Node* target) {
    if (TargetActions* entry = find(target)) {
        // Resetting lastTime on a node that was not paused would lose the time since its last
        // step.
        if (!entry->paused) return;
        entry->paused = false;
        // Time spent away from the running scene is not made up for.
        for (Running& running : entry->actions) running.lastTime = clock_.now();
    }
}

bool ActionManager::hasRunning() const {
    for (const auto& entry : targets_) {
        if (entry->target && !entry->paused && !entry->actions.empty()) return true;
    }
    return false;
}

void ActionManager::update() {
    const double now = clock_.now();
    // Index loops: nothing an action does adds or removes actions, but stay safe if a
    // future one does.
    for (std::size_t i = 0; i < targets_.size(); ++i) {
        TargetActions* entry = targets_[i].get();
        if (!entry->target || entry->paused) continue;
        for (std::size_t k = 0; k < entry->actions.size(); ++k) {
            Running& running = entry->actions[k];
            const double dt = now - running.lastTime;
            running.lastTime = now;
            running.action->step(dt);
        }
        entry->actions.erase(std::remove_if(entry->actions.begin(), entry->actions.end(),
                                            [](const Running& r) { return r.action->isDone(); }),
                             entry->actions.end());
        if (entry->actions.empty()) {
            // The map must forget the entry before the sweep below destroys it.
            index_.erase(entry->target);
            entry->target = nullptr;
        }
    }
    // remove_if keeps the order of the remaining entries.
    targets_.erase(std::remove_if(targets_.begin(), targets_.end(),
                                  [](const std::unique_ptr<TargetActions>& e) { return !e->target; }),
                   targets_.end());
}

}  // namespace engine
