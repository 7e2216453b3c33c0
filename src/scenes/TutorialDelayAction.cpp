/*
 * Holds the script until the time added up since entering exceeds the duration.
 */
#include "scenes/TutorialDelayAction.h"

void TutorialDelayAction::onEnter() {
    TutorialAction::onEnter();
    elapsed = 0;
}

void TutorialDelayAction::skipWait() {
    // The test in update is strict, so the step ends on the next update with a positive dt.
    elapsed = duration;
}

void TutorialDelayAction::update(float dt) {
    elapsed += dt;
    finished = elapsed > duration;
}
