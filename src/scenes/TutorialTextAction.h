#pragma once

#include "engine/core/Node.h"
#include "engine/core/RefPtr.h"
#include "model/BoardTypes.h"
#include "scenes/TutorialAction.h"

#include <string>
#include <vector>

class TutorialDelegate;

// Shows a text box over the screen and waits until it has gone; a tap takes it away at once.
class TutorialTextAction : public TutorialAction {
public:
    // The text is shown as it is given: the script translates it. With a screen that shows a
    // board, the box keeps clear of the named cells, the ones the text talks about.
    TutorialTextAction(engine::Node& layer, std::string text, float duration,
                       const TutorialDelegate* screen = nullptr, std::vector<Position> named = {});

    void onEnter() override;
    void update(float dt) override;
    void skipWait() override;

private:
    engine::Node& layer;
    std::string text;
    float duration;
    const TutorialDelegate* screen;
    std::vector<Position> named;
    float elapsed = 0;
    engine::RefPtr<engine::Node> box;
};
