#pragma once

#include "scenes/TutorialAction.h"

#include <string>

namespace engine {
class Node;
}

// Shows a text box over the screen and waits until it has gone.
class TutorialTextAction : public TutorialAction {
public:
    // The text is shown as it is given: the script translates it.
    TutorialTextAction(engine::Node& layer, std::string text, float duration);

    void onEnter() override;
    void update(float dt) override;

private:
    engine::Node& layer;
    std::string text;
    float duration;
    float elapsed = 0;
};
