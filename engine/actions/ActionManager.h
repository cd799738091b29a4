#pragma once

// Runs the actions of every node. Each frame an action advances by the time that passed on
// the engine's clock since it last advanced (or since it started, for one started inside
// the frame), so an action started by a timer at its due moment keeps exact timing.

#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/base/RefPtr.h"

namespace engine {

class Action;
class Node;
class Scheduler;

class ActionManager {
public:
    explicit ActionManager(const Scheduler& clock);
    ~ActionManager();
    ActionManager(const ActionManager&) = delete;
    ActionManager& operator=(const ActionManager&) = delete;

    // Starts `action` on `target` now.
    void add(Node* target, Action* action);
    void removeAll(Node* target);
    std::size_t count(const Node* target) const;
    std::size_t totalCount() const;
    // Whether any action of a running node is under way.
    bool hasRunning() const;

    // The node left or joined the running scene.
    void pauseTarget(Node* target);
    void resumeTarget(Node* target);

    // Advances every action of a running node to the clock's present time.
    void update();

private:
    struct Running {
        RefPtr<Action> action;
        double lastTime;
    };
    struct TargetActions {
        Node* target;
        bool paused;
        std::vector<Running> actions;
    };

    TargetActions* find(const Node* target) const;

    const Scheduler& clock_;
    // In order of each node's first action, so that frames repeat exactly.
    std::vector<std::unique_ptr<TargetActions>> targets_;
    std::unordered_map<const Node*, TargetActions*> index_;
};

}  // namespace engine
