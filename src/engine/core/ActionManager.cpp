/*
 * Runs actions grouped by the node they act on, holding references to both while they are listed.
 * Removal has two stages: an action is flagged and stopped at once, but removeDeadEntries() erases
 * it and gives back the references, which waits for the end of update() when one is running.
 * byNode points at entries that targets owns, so the two must be changed together.
 */
#include "engine/core/ActionManager.h"

#include "engine/core/Action.h"
#include "engine/core/Node.h"

#include <algorithm>

namespace engine {

ActionManager::~ActionManager() {
    removeAllActions();
}

ActionManager::TargetActions* ActionManager::find(const Node* target) const {
    const auto it = byNode.find(target);
    return it == byNode.end() ? nullptr : it->second;
}

void ActionManager::addAction(Action* action, Node* target, bool paused) {
    // An action that has a target is already running, and starting it again would overwrite that
    // target, so the call does nothing.
    if (action == nullptr || target == nullptr || action->getTarget() != nullptr) {
        return;
    }
    // The paused argument counts only for a new entry; a node that already has one keeps its
    // present state.
    TargetActions* entry = find(target);
    if (entry == nullptr) {
        target->retain();
        // Entries are allocated one by one so that the pointers in byNode, and the one update() is
        // working with, stay valid when the vector grows.
        targets.push_back(std::make_unique<TargetActions>(TargetActions{target, {}, paused}));
        entry = targets.back().get();
        byNode[target] = entry;
    }
    action->retain();
    // update() compares this frame number with its own to give the first step no time.
    entry->actions.push_back({action, clock.getFrame()});
    action->startWithTarget(target);
}

void ActionManager::removeAction(Action* action) {
    if (action != nullptr && action->getTarget() != nullptr) {
        removeWhere(action->getTarget(), action, nullptr);
    }
}

void ActionManager::removeActionByTag(int tag, const Node* target) {
    removeWhere(target, nullptr, &tag);
}

void ActionManager::removeAllActionsFromTarget(const Node* target) {
    removeWhere(target, nullptr, nullptr);
}

// A null filter matches everything: with action set, that one is removed; with tag set, the oldest
// that carries it; with neither, all actions of the node.
void ActionManager::removeWhere(const Node* target, const Action* action, const int* tag) {
    TargetActions* entry = find(target);
    if (entry == nullptr) {
        return;
    }
    for (Running& running : entry->actions) {
        if (running.removed || (action != nullptr && running.action != action) ||
            (tag != nullptr && running.action->getTag() != *tag)) {
            continue;
        }
        running.removed = true;
        running.action->stop();
        if (tag != nullptr) {
            break; // one action per call, the oldest with that tag
        }
    }
    // Erasing during update() would shift the indices it walks by and could free the action being
    // stepped, so it does the clearing itself after its loop.
    if (!updating) {
        removeDeadEntries();
    }
}

void ActionManager::removeAllActions() {
    for (auto& entry : targets) {
        for (Running& running : entry->actions) {
            if (!running.removed) {
                running.removed = true;
                running.action->stop();
            }
        }
    }
    if (!updating) {
        removeDeadEntries();
    }
}

Action* ActionManager::getActionByTag(int tag, const Node* target) const {
    if (const TargetActions* entry = find(target)) {
        for (const Running& running : entry->actions) {
            // Flagged actions may still be listed until the running update() ends, but they no
            // longer count.
            if (!running.removed && running.action->getTag() == tag) {
                return running.action;
            }
        }
    }
    return nullptr;
}

std::size_t ActionManager::getNumberOfRunningActionsInTarget(const Node* target) const {
    const TargetActions* entry = find(target);
    if (entry == nullptr) {
        return 0;
    }
    return static_cast<std::size_t>(std::count_if(entry->actions.begin(), entry->actions.end(),
                                                  [](const Running& r) { return !r.removed; }));
}

void ActionManager::pauseTarget(const Node* target) {
    if (TargetActions* entry = find(target)) {
        entry->paused = true;
    }
}

void ActionManager::resumeTarget(const Node* target) {
    if (TargetActions* entry = find(target)) {
        entry->paused = false;
    }
}

void ActionManager::update(float dt) {
    updating = true;
    const std::uint64_t frame = clock.getFrame();
    // Actions may run, stop and remove actions (their own target's too) while being stepped:
    // entries are only flagged here, and indices are re-read because the lists may grow.
    for (std::size_t t = 0; t < targets.size(); ++t) {
        TargetActions* entry = targets[t].get();
        // The paused flag is read again before each action, so one that pauses its own node also
        // holds back those behind it in the same frame.
        for (std::size_t i = 0; i < entry->actions.size() && !entry->paused; ++i) {
            if (entry->actions[i].removed) {
                continue;
            }
            Action* action = entry->actions[i].action;
            action->step(entry->actions[i].startFrame == frame ? 0.0f : dt);
            // The step may have removed the action already; reading the flag again keeps stop()
            // from being called twice. The manager's reference keeps the pointer valid until the
            // lists are cleared.
            if (!entry->actions[i].removed && action->isDone()) {
                entry->actions[i].removed = true;
                action->stop();
            }
        }
    }
    updating = false;
    removeDeadEntries();
}

void ActionManager::removeDeadEntries() {
    // Releasing may destroy nodes whose destructors call back in: detach everything first.
    std::vector<Ref*> released;
    for (auto& entry : targets) {
        // The stable form keeps the survivors in order, which is the order they are stepped in and
        // what makes the first match for a tag the oldest.
        auto keep = std::stable_partition(entry->actions.begin(), entry->actions.end(),
                                          [](const Running& r) { return !r.removed; });
        for (auto it = keep; it != entry->actions.end(); ++it) {
            released.push_back(it->action);
        }
        entry->actions.erase(keep, entry->actions.end());
    }
    auto keep = std::stable_partition(targets.begin(), targets.end(),
                                      [](const auto& entry) { return !entry->actions.empty(); });
    for (auto it = keep; it != targets.end(); ++it) {
        // The node leaves the map before its entry is destroyed, so find() cannot return a
        // dangling pointer during the releases below.
        byNode.erase((*it)->target);
        released.push_back((*it)->target);
    }
    targets.erase(keep, targets.end());
    for (Ref* object : released) {
        object->release();
    }
}

} // namespace engine
