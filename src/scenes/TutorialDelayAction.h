/*
 * Keeps the length of a wait in duration beside an elapsed counter that starts at zero.
 */
#pragma once

#include "scenes/TutorialAction.h"

// A pause in the script.
class TutorialDelayAction : public TutorialAction {
public:
    explicit TutorialDelayAction(float duration) : duration(duration) {}

    void onEnter() override;
    void update(float dt) override;
    void skipWait() override;

private:
    float duration;
    float elapsed = 0;
};
