#include "windows/DialogWindow.h"

#include "engine/media/nodes/Label.h"
#include "engine/media/nodes/NineSliceSprite.h"

DialogWindow* DialogWindow::create() {
    return engine::create<DialogWindow>();
}

bool DialogWindow::init() {
    if (!Window::init()) {
        return false;
    }
    textLabel =
        engine::Label::create("medias/fonts/main-36.fnt", "Title", engine::TextAlignment::Center);
    textLabel->setFontSize(24);
    textLabel->setColor(engine::Color3B::white());
    textLabel->setAlignment(engine::TextAlignment::Center, engine::VerticalAlignment::Center);
    textLabel->setOverflow(engine::TextOverflow::ShrinkToFit);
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
    textLabel->setPosition(content.getMidX(), content.getMidY());
    textLabel->setDimensions(content.size.width, content.size.height);
}
