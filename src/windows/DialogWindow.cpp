#include "windows/DialogWindow.h"

#include "engine/media/nodes/Label.h"
#include "engine/media/nodes/NineSliceSprite.h"
#include "windows/GameLabels.h"

DialogWindow* DialogWindow::create() {
    return engine::create<DialogWindow>();
}

bool DialogWindow::init() {
    if (!Window::init()) {
        return false;
    }
    textLabel = createGameLabel("Title", 24, engine::Color3B::white(),
                                engine::TextAlignment::Center, engine::TextOverflow::ShrinkToFit);
    getFrameSprite()->addChild(textLabel);
    updateGUI();
    return true;
}

void DialogWindow::setText(const std::string& text) {
    if (textLabel->getString() != text) {
        textLabel->setString(text);
        updateGUI();
    }
}

void DialogWindow::updateGUI() {
    Window::updateGUI();
    // The base initialisation lays the window out before the text exists.
    if (textLabel == nullptr) {
        return;
    }
    const engine::Rect& content = getContentRect();
    textLabel->setFontSize(36);
    placeLabel(*textLabel, content);
}
