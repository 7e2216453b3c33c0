#pragma once

#include "scenes/TutorialAction.h"

#include <cstddef>
#include <deque>
#include <memory>

// A tutorial's script: its steps run one after the other, each entered on the frame after the
// one before it finished. The script owns its steps and lets go of each as it finishes; it is
// finished itself on the first update that finds no step left.
class TutorialActionList : public TutorialAction {
public:
    // Steps are all pushed while the screen is being made, before the script first runs.
    void push(std::unique_ptr<TutorialAction> step);
    void update(float dt) override;
    // Ends the wait of the running step, once it has been entered.
    void skipWait() override;

    std::size_t getStepCount() const { return steps.size(); }

private:
    std::deque<std::unique_ptr<TutorialAction>> steps;
    bool needsEnter = true;
};
