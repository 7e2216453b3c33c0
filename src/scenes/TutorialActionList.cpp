/*
 * Runs queued steps from the front, at most one per update, entering each before its first update
 * and dropping it once finished.
 */
#include "scenes/TutorialActionList.h"

void TutorialActionList::push(std::unique_ptr<TutorialAction> step) {
    steps.push_back(std::move(step));
    finished = false;
    // The flag concerns the front step, so pushing while a step is running would enter that step a
    // second time.
    needsEnter = true;
}

void TutorialActionList::skipWait() {
    // A step not yet entered is left alone, since entering it would reset the wait anyway.
    if (!steps.empty() && !needsEnter) {
        steps.front()->skipWait();
    }
}

void TutorialActionList::update(float dt) {
    if (steps.empty()) {
        finished = true;
        return;
    }
    TutorialAction& step = *steps.front();
    if (needsEnter) {
        step.onEnter();
        needsEnter = false;
    }
    step.update(dt);
    if (step.isFinished()) {
        steps.pop_front();
        needsEnter = true;
    }
}
