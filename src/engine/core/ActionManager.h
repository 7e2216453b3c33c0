#pragma once

#include "engine/core/FrameClock.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

namespace engine {

class Action;
class Node;

// Steps the running actions of every node, once a frame, targets in the order their first
// action was run. It holds a reference to every running action and to each node that has one,
// so a node with running actions stays alive; a node's cleanup stops them. An action run
// during a frame takes its first step with no time in that same frame.
class ActionManager {
public:
    explicit ActionManager(const FrameClock& clock) : clock(clock) {}
    ActionManager(const ActionManager&) = delete;
    ActionManager& operator=(const ActionManager&) = delete;
    ~ActionManager();

    void addAction(Action* action, Node* target, bool paused);
    void removeAction(Action* action);
    void removeActionByTag(int tag, const Node* target);
    void removeAllActionsFromTarget(const Node* target);
    void removeAllActions();
    Action* getActionByTag(int tag, const Node* target) const;
    std::size_t getNumberOfRunningActionsInTarget(const Node* target) const;

    void pauseTarget(const Node* target);
    void resumeTarget(const Node* target);

    void update(float dt);

private:
    struct Running {
        Action* action;
        std::uint64_t startFrame;
        bool removed = false;
    };
    struct TargetActions {
        Node* target;
        std::vector<Running> actions;
        bool paused = false;
    };

    TargetActions* find(const Node* target) const;
    void removeWhere(const Node* target, const Action* action, const int* tag);
    void removeDeadEntries();

    const FrameClock& clock;
    std::vector<std::unique_ptr<TargetActions>> targets;
    std::unordered_map<const Node*, TargetActions*> byNode;
    bool updating = false;
};

} // namespace engine
