/*
 * Asks a question in the game's own dialog window and passes a single answer to onChoice. Button
 * releases arrive through windowButtonClicked and the back key through a key listener; both end in
 * choose, which lets only the first answer through. The window gets its texts, buttons and picture
 * before it is opened.
 */
#include "platform/ServiceDialog.h"

#include "audio/SoundManager.h"
#include "engine/core/Director.h"
#include "engine/core/EventListener.h"
#include "engine/core/RefPtr.h"
#include "engine/media/nodes/Label.h"
#include "engine/media/nodes/NineSliceSprite.h"
#include "engine/media/nodes/Sprite.h"
#include "windows/DialogWindow.h"
#include "windows/WindowBackground.h"
#include "windows/WindowOpening.h"

#include <algorithm>

ServiceDialog* ServiceDialog::create(const Content& content) {
    return engine::create<ServiceDialog>(content);
}

bool ServiceDialog::init(const Content& content) {
    if (!Node::init()) {
        return false;
    }
    const engine::Size visible = engine::Director::getInstance().getVisibleSize();
    setContentSize(visible);
    WindowBackground* background = WindowBackground::create();
    addChild(background, 9999);

    window = DialogWindow::create();
    window->setTitle(content.title);
    window->setText(content.message);
    window->setButtons(content.buttons);
    if (content.picture != nullptr) {
        placePicture(content.picture);
    }
    openWindow(*this, *window, *background, this, {visible.width / 2, visible.height / 2});

    auto* keys = engine::KeyListener::create();
    // The back choice is copied into the handler, because content belongs to the caller and may be
    // gone by the time a key is released.
    keys->onKeyReleased = [this, back = content.backChoice](engine::KeyCode key) {
        if (key == engine::KeyCode::Back) {
            choose(back);
        }
    };
    addEventListener(keys);
    return true;
}

// Runs after the message is set, since it also resizes and moves the window's text label. With a
// content area of 600 by 300, the message gets the lower 100 and the picture the 600 by 200 above;
// a 400 by 400 picture is then scaled by 0.5.
void ServiceDialog::placePicture(engine::SpriteFrame* frame) {
    // The picture takes the upper two thirds of the content, the message the rest.
    const engine::Rect& content = window->getContentRect();
    const float textHeight = content.size.height / 3;
    const engine::Rect area(content.origin.x, content.origin.y + textHeight, content.size.width,
                            content.size.height - textHeight);
    picture = engine::Sprite::createWithSpriteFrame(frame);
    const engine::Size size = picture->getContentSize();
    // Avoids dividing by zero for an empty frame. The limit of 1 below means a small picture is
    // never enlarged.
    if (size.width > 0 && size.height > 0) {
        picture->setScale(
            std::min({area.size.width / size.width, area.size.height / size.height, 1.0f}));
    }
    picture->setAnchorPoint({0.5f, 0.5f});
    picture->setPosition(area.getMidX(), area.getMidY());
    window->getFrameSprite()->addChild(picture);

    engine::Label* text = window->getTextLabel();
    text->setDimensions(content.size.width, textHeight);
    text->setPosition(content.getMidX(), content.origin.y + textHeight / 2);
}

// A press only clicks and the release answers; other phases, such as a cancelled touch, do
// nothing.
void ServiceDialog::windowButtonClicked(Window*, int index, engine::TouchPhase kind) {
    if (kind == engine::TouchPhase::Began) {
        SoundManager::getSingletonPtr()->play(SoundManager::clickSound);
    } else if (kind == engine::TouchPhase::Ended) {
        choose(index);
    }
}

void ServiceDialog::choose(int choice) {
    if (answered) {
        return;
    }
    // Set before the handler runs, so a handler that leads back here cannot answer twice. The
    // answer is used up even when no handler is set.
    answered = true;
    if (onChoice) {
        // The handler may drop the last other reference to the dialog; this one keeps the dialog,
        // and the onChoice function being run, alive until the call returns.
        const engine::RefPtr<ServiceDialog> keep(this);
        onChoice(choice);
    }
}
