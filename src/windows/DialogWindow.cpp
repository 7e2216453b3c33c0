/*
 * Shows a single text that fills the window's content area, replacing the placeholder it is built
 * with once a caller sets the real one.
 */
#include "windows/DialogWindow.h"

#include "engine/media/nodes/Label.h"
#include "engine/media/nodes/NineSliceSprite.h"
#include "windows/GameLabels.h"

DialogWindow* DialogWindow::create() {
    return engine::create<DialogWindow>();
}

void DialogWindow::buildContent() {
    textLabel = createGameLabel("Title", 24, engine::Color3B::white(),
                                engine::TextAlignment::Center, engine::TextOverflow::ShrinkToFit);
    getFrameSprite()->addChild(textLabel);
}

void DialogWindow::setText(const std::string& text) {
    // An unchanged text skips the layout, so a caller may set the same text repeatedly at little
    // cost.
    if (textLabel->getString() != text) {
        textLabel->setString(text);
        updateGUI();
    }
}

void DialogWindow::updateGUI() {
    Window::updateGUI();
    const engine::Rect& content = getContentRect();
    // Each layout puts the size at 36, so the 24 given at creation does not last.
    textLabel->setFontSize(36);
    placeLabel(*textLabel, content);
}
