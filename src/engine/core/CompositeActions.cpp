/*
 * Combines actions into one: in a row, side by side, a number of times or without end. Each class
 * holds references to its parts and starts, updates and stops them itself on its own target. Those
 * with a duration turn their progress back into seconds and work out each part's own progress from
 * that, while RepeatForever passes time on through step(). A part may stop the whole while it
 * runs, which clears target, so the loops check it before they go on.
 */
#include "engine/core/CompositeActions.h"

#include "engine/core/FrameClock.h"

#include <algorithm>
#include <numeric>

namespace engine {

namespace {

std::vector<FiniteTimeAction*> retainAll(const std::vector<FiniteTimeAction*>& actions) {
    std::vector<FiniteTimeAction*> kept;
    for (FiniteTimeAction* action : actions) {
        // Null entries are dropped here and count as 0 in the duration functions, so a list with
        // gaps acts as if they were not there.
        if (action != nullptr) {
            action->retain();
            kept.push_back(action);
        }
    }
    return kept;
}

void releaseAll(const std::vector<FiniteTimeAction*>& actions) {
    for (FiniteTimeAction* action : actions) {
        action->release();
    }
}

float totalDuration(const std::vector<FiniteTimeAction*>& actions) {
    return std::accumulate(actions.begin(), actions.end(), 0.0f,
                           [](float sum, const FiniteTimeAction* action) {
                               return sum + (action != nullptr ? action->getDuration() : 0.0f);
                           });
}

float longestDuration(const std::vector<FiniteTimeAction*>& actions) {
    float longest = 0;
    for (const FiniteTimeAction* action : actions) {
        if (action != nullptr) {
            longest = std::max(longest, action->getDuration());
        }
    }
    return longest;
}

} // namespace

Sequence* Sequence::create(const std::vector<FiniteTimeAction*>& actions) {
    return autoreleased(new Sequence(actions, totalDuration(actions)));
}

Sequence::Sequence(const std::vector<FiniteTimeAction*>& parts, float duration)
    : FiniteTimeAction(duration), actions(retainAll(parts)) {
    // Start times in seconds: parts of 1, 2 and 0.5 begin at 0, 1 and 3, within a total of 3.5.
    double start = 0;
    for (const FiniteTimeAction* action : actions) {
        starts.push_back(start);
        start += action->getDuration();
    }
}

Sequence::~Sequence() {
    releaseAll(actions);
}

void Sequence::startWithTarget(Node* node) {
    FiniteTimeAction::startWithTarget(node);
    current = 0;
    currentStarted = false;
}

void Sequence::stop() {
    // Only the part now running is stopped; earlier ones were stopped when they ended, and later
    // ones have not started.
    if (currentStarted && current < actions.size()) {
        actions[current]->stop();
    }
    currentStarted = false;
    FiniteTimeAction::stop();
}

void Sequence::update(float t) {
    const double elapsed = std::clamp(t, 0.0f, 1.0f) * static_cast<double>(getDuration());
    // Parts may stop this sequence (a remove-self cleans its node up): check after each.
    while (target != nullptr && current < actions.size()) {
        FiniteTimeAction* part = actions[current];
        if (!currentStarted) {
            part->startWithTarget(target);
            currentStarted = true;
        }
        // One large step may cross several parts: with parts of 1 and 2 seconds, progress 0.5 is
        // 1.5 seconds, so the first part ends and the second gets 0.5 / 2 = 0.25.
        const double partElapsed = elapsed - starts[current];
        const float partDuration = part->getDuration();
        // At progress 1 all remaining parts end, whatever rounding has left in the sums.
        const bool ends = t >= 1 || partElapsed + timeTolerance >= partDuration;
        if (!ends) {
            // Progress that runs back before the part's start, as an ease may make it do, holds
            // the part at 0.
            part->update(static_cast<float>(std::max(0.0, partElapsed / partDuration)));
            return;
        }
        part->update(1);
        // The update led to stop(), which has already stopped this part.
        if (target == nullptr) {
            return;
        }
        part->stop();
        currentStarted = false;
        ++current;
    }
}

Spawn* Spawn::create(const std::vector<FiniteTimeAction*>& actions) {
    return autoreleased(new Spawn(actions, longestDuration(actions)));
}

Spawn::Spawn(const std::vector<FiniteTimeAction*>& parts, float duration)
    : FiniteTimeAction(duration), actions(retainAll(parts)), finished(actions.size(), false) {}

Spawn::~Spawn() {
    releaseAll(actions);
}

void Spawn::startWithTarget(Node* node) {
    FiniteTimeAction::startWithTarget(node);
    std::fill(finished.begin(), finished.end(), false);
    for (FiniteTimeAction* part : actions) {
        part->startWithTarget(node);
    }
}

void Spawn::stop() {
    for (std::size_t i = 0; i < actions.size(); ++i) {
        if (!finished[i]) {
            // Marked before the call, so a stop() that comes back in from the part passes over it.
            finished[i] = true;
            actions[i]->stop();
        }
    }
    FiniteTimeAction::stop();
}

void Spawn::update(float t) {
    const double elapsed = std::clamp(t, 0.0f, 1.0f) * static_cast<double>(getDuration());
    for (std::size_t i = 0; i < actions.size() && target != nullptr; ++i) {
        if (finished[i]) {
            continue;
        }
        FiniteTimeAction* part = actions[i];
        const float partDuration = part->getDuration();
        // Shorter parts end early: beside one of 2 seconds, a part of 0.5 ends at progress 0.25
        // and is skipped from then on.
        if (t < 1 && elapsed + timeTolerance < partDuration) {
            part->update(static_cast<float>(elapsed / partDuration));
            continue;
        }
        part->update(1);
        // With the target gone, stop() has already marked and stopped this part.
        if (target != nullptr) {
            finished[i] = true;
            part->stop();
        }
    }
}

Repeat* Repeat::create(FiniteTimeAction* action, unsigned times) {
    return autoreleased(new Repeat(action, times));
}

// The inner action must not be null, as its duration is read at once.
Repeat::Repeat(FiniteTimeAction* inner, unsigned times)
    : FiniteTimeAction(inner->getDuration() * static_cast<float>(times)), action(inner),
      times(times) {
    action->retain();
}

Repeat::~Repeat() {
    action->release();
}

void Repeat::startWithTarget(Node* node) {
    FiniteTimeAction::startWithTarget(node);
    completed = 0;
    if (times > 0) {
        action->startWithTarget(node);
    }
}

void Repeat::stop() {
    if (completed < times) {
        // Counting all rounds as completed ends the loop in update() and keeps a second stop()
        // away from the inner action.
        completed = times;
        action->stop();
    }
    FiniteTimeAction::stop();
}

void Repeat::update(float t) {
    const double elapsed = std::clamp(t, 0.0f, 1.0f) * static_cast<double>(getDuration());
    const double once = action->getDuration();
    while (target != nullptr && completed < times) {
        // With 3 rounds of 2 seconds, progress 0.75 is 4.5 seconds: two rounds are complete and
        // the third gets 0.5 / 2 = 0.25.
        const double roundElapsed = elapsed - once * completed;
        if (t < 1 && roundElapsed + timeTolerance < once) {
            action->update(static_cast<float>(std::max(0.0, roundElapsed / once)));
            return;
        }
        action->update(1);
        if (target == nullptr) {
            return;
        }
        action->stop();
        // The action starts again only when a round is left, so after the last one it stays
        // stopped.
        if (++completed < times) {
            action->startWithTarget(target);
        }
    }
}

RepeatForever* RepeatForever::create(FiniteTimeAction* action) {
    return autoreleased(new RepeatForever(action));
}

RepeatForever::RepeatForever(FiniteTimeAction* inner) : action(inner) {
    action->retain();
}

RepeatForever::~RepeatForever() {
    action->release();
}

void RepeatForever::startWithTarget(Node* node) {
    Action::startWithTarget(node);
    action->startWithTarget(node);
}

void RepeatForever::stop() {
    if (action->getTarget() != nullptr) {
        action->stop();
    }
    Action::stop();
}

void RepeatForever::step(float dt) {
    // The inner action keeps its own time here, since an endless run has no total duration to
    // measure progress against.
    action->step(dt);
    while (target != nullptr && action->isDone()) {
        // The time beyond the end goes into the next round so that the rhythm does not drift: a 1
        // second action at 0.9, stepped by 0.25, starts again at 0.15. It must be read before the
        // restart, which sets the elapsed time to 0.
        const double overshoot = action->getElapsed() - action->getDuration();
        action->stop();
        action->startWithTarget(target);
        // An action without duration is done as soon as it starts and would keep this loop going
        // for ever, so it gets one round per step.
        if (action->getDuration() <= 0) {
            return;
        }
        action->step(static_cast<float>(std::max(0.0, overshoot)));
    }
}

} // namespace engine
