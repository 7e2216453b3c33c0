/*
 * Gives steps their defaults: entering clears the finished flag, the rest do nothing.
 */
#include "scenes/TutorialAction.h"

void TutorialAction::onEnter() {
    finished = false;
}

void TutorialAction::update(float) {}

void TutorialAction::onExit() {}

void TutorialAction::skipWait() {}
