#include "scenes/TutorialTextAction.h"

#include "scenes/TutorialTextBox.h"

TutorialTextAction::TutorialTextAction(engine::Node& layer, std::string text, float duration)
    : layer(layer), text(std::move(text)), duration(duration) {}

void TutorialTextAction::onEnter() {
    TutorialAction::onEnter();
    elapsed = 0;
    showTutorialTextBox(layer, text, duration);
}

void TutorialTextAction::update(float dt) {
    elapsed += dt;
    finished = elapsed > duration;
}
