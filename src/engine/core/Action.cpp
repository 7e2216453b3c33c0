/*
 * Keeps an action's target and turns elapsed seconds into progress. The target is set from start
 * to stop, so a null target means that the action is not running.
 */
#include "engine/core/Action.h"

#include "engine/core/FrameClock.h"

#include <algorithm>

namespace engine {

void Action::startWithTarget(Node* node) {
    target = node;
}

void Action::stop() {
    target = nullptr;
}

FiniteTimeAction::FiniteTimeAction(float duration) : duration(std::max(0.0f, duration)) {}

void FiniteTimeAction::startWithTarget(Node* node) {
    Action::startWithTarget(node);
    elapsed = 0;
}

void FiniteTimeAction::step(float dt) {
    elapsed += dt;
    // An action of duration 0 counts as done at once and gets 1 without the division.
    update(isDone() ? 1.0f : static_cast<float>(std::max(0.0, elapsed / duration)));
}

bool FiniteTimeAction::isDone() const {
    return elapsed + timeTolerance >= duration;
}

} // namespace engine
