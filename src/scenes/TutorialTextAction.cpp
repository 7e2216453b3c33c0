/*
 * Opens the box on entry and counts frame time until the duration has passed, while the box runs
 * its own fade and removal over the same duration.
 */
#include "scenes/TutorialTextAction.h"

#include "engine/media/nodes/NineSliceSprite.h"
#include "scenes/TutorialDelegate.h"
#include "scenes/TutorialTextBox.h"

TutorialTextAction::TutorialTextAction(engine::Node& layer, std::string text, float duration,
                                       const TutorialDelegate* screen, std::vector<Position> named)
    : layer(layer), text(std::move(text)), duration(duration), screen(screen),
      named(std::move(named)) {}

void TutorialTextAction::onEnter() {
    TutorialAction::onEnter();
    elapsed = 0;
    box.reset(showTutorialTextBox(layer, text, duration,
                                  screen != nullptr ? screen->tutorialGetGrid() : nullptr, named));
}

void TutorialTextAction::update(float dt) {
    elapsed += dt;
    finished = elapsed > duration;
}

void TutorialTextAction::skipWait() {
    // Finishing is left to the next update, whose positive dt lifts elapsed above duration. The
    // RefPtr keeps the box valid even if it has already removed itself.
    elapsed = duration;
    if (box) {
        box->removeFromParent();
    }
}
