/*
 * Does its whole work on entry: it either taps through the delegate, whose answer decides whether
 * the step is finished, or starts a marker and finishes at once.
 */
#include "scenes/TutorialTapAction.h"

#include "engine/core/Node.h"
#include "model/Grid.h"
#include "model/ViewInterfaces.h"
#include "scenes/TutorialDelegate.h"
#include "scenes/TutorialTapMarker.h"

TutorialTapAction::TutorialTapAction(TutorialDelegate& delegate, const Position& position,
                                     bool showMarker)
    : delegate(delegate), position(position), showMarker(showMarker) {}

void TutorialTapAction::onEnter() {
    TutorialAction::onEnter();
    if (!showMarker) {
        finished = delegate.tutorialApplyTapAt(position);
        return;
    }
    const Grid* grid = delegate.tutorialGetGrid();
    // Without a board, or with a view that is no node, the marker is left out but the step still
    // finishes.
    if (grid != nullptr) {
        if (auto* boardView = dynamic_cast<engine::Node*>(grid->getView())) {
            showTutorialTapMarker(*boardView, position);
        }
    }
    finished = true;
}
