#pragma once

#include "model/BoardTypes.h"

class Grid;

// What a tutorial's steps may ask of the screen that runs them: tapping the board by the
// screen's own rules, and the board itself. Both tutorial screens implement it, so the same
// steps serve the puzzle and the battle tutorial.
class TutorialDelegate {
public:
    virtual ~TutorialDelegate() = default;

    // Taps the board position as the player would; false when the screen refused the tap.
    virtual bool tutorialApplyTapAt(const Position&) { return true; }
    // The board on screen, if any.
    virtual Grid* tutorialGetGrid() const { return nullptr; }
};
