#pragma once

#include "model/BoardTypes.h"
#include "scenes/TutorialAction.h"

class TutorialDelegate;

// Either marks a board position where a tap is coming, which takes no time, or taps it on the
// player's behalf. A tap the screen refuses keeps the script waiting: the scripts only tap
// where the rules allow it.
class TutorialTapAction : public TutorialAction {
public:
    TutorialTapAction(TutorialDelegate& delegate, const Position& position, bool showMarker);

    void onEnter() override;

private:
    TutorialDelegate& delegate;
    Position position;
    bool showMarker;
};
