/*
 * Lays out a panel from its size, title and captions, and passes button touches to a delegate.
 * init() makes the fixed parts, lets the subclass add its own through buildContent(), then runs
 * the first updateGUI(). Later changes of size, title or captions go through updateGUI() again,
 * which rebuilds the captioned buttons and recomputes the content rectangle that subclasses place
 * their widgets in.
 */
#include "windows/Window.h"

#include "engine/core/Director.h"
#include "engine/media/nodes/Label.h"
#include "engine/media/nodes/NineSliceSprite.h"
#include "engine/media/widgets/Button.h"
#include "windows/GameLabels.h"
#include "windows/WindowDelegate.h"

Window* Window::create() {
    return engine::create<Window>();
}

bool Window::init() {
    if (!Node::init()) {
        return false;
    }
    const engine::Size visible = engine::Director::getInstance().getVisibleSize();
    size = {visible.width - 20, visible.height / 2};
    setCascadeColorEnabled(true);

    frameSprite = engine::NineSliceSprite::create("window.png");
    frameSprite->setCascadeColorEnabled(true);
    addChild(frameSprite);

    titleBar = engine::NineSliceSprite::create("window_title.png");
    titleBar->setCascadeColorEnabled(true);
    frameSprite->addChild(titleBar);

    titleLabel = createGameLabel("Title", 24, engine::Color3B::black(),
                                 engine::TextAlignment::Center, engine::TextOverflow::ResizeHeight);
    titleBar->addChild(titleLabel);

    buttonRow = engine::Node::create();
    buttonRow->setCascadeColorEnabled(true);
    frameSprite->addChild(buttonRow);

    // Both calls are virtual and reach the subclass, so its widgets must be made in buildContent()
    // and not after Window::init() returns, or its updateGUI() would meet null pointers.
    buildContent();
    updateGUI();
    return true;
}

// The window keeps a plain pointer and does not own the receiver, which must outlive it or be
// replaced with null first.
void Window::setDelegate(WindowDelegate* receiver) {
    delegate = receiver;
}

void Window::setSize(const engine::Size& newSize) {
    // An unchanged size skips the layout, which would otherwise replace all the captioned buttons
    // for nothing.
    if (newSize != size) {
        size = newSize;
        updateGUI();
    }
}

void Window::setTitle(const std::string& text) {
    if (titleLabel->getString() != text) {
        titleLabel->setString(text);
        updateGUI();
    }
}

void Window::setTitleVisible(bool on) {
    if (on != titleVisible) {
        titleVisible = on;
        updateGUI();
    }
}

void Window::setButtons(const std::vector<std::string>& captions) {
    buttonCaptions = captions;
    // Comes before the layout because updateGUI() reserves space for the row only while it is
    // visible.
    setButtonsVisible(true);
    updateGUI();
}

void Window::setButtonsVisible(bool on) {
    if (on != buttonsVisible) {
        buttonsVisible = on;
        buttonRow->setVisible(on);
    }
}

// For 460 by 420 with a title and no captions the content is 438 by 346 at (11, 11). A visible
// button row lifts its bottom to 76 and cuts the height to 281, leaving the top edge at 357. The
// rectangle is set last, so an override must call this before reading it.
void Window::updateGUI() {
    const float w = size.width;
    const float h = size.height;
    frameSprite->setContentSize(size);
    float avail = h - 12;
    if (titleVisible) {
        const engine::Rect bar(6, h - 46, w - 12, 40);
        titleBar->setPosition(bar.getMidX(), bar.getMidY());
        titleBar->setContentSize(bar.size);
        titleBar->setVisible(true);
        titleLabel->setFontSize(32);
        placeLabel(*titleLabel, engine::Rect(20, 2, w - 52, 36));
        avail -= 52;
    } else {
        titleBar->setVisible(false);
    }
    createButtons();
    float bottom = 6;
    if (!buttonCaptions.empty() && buttonsVisible) {
        avail -= 65;
        bottom = 71;
    }
    contentRect = engine::Rect(11, bottom + 5, w - 22, avail - 10);
}

// Every layout throws the old buttons away, so pointers to them must not be kept across one.
// Clearing comes before the empty check so that removing the captions also removes their buttons;
// the check itself keeps n from being zero in the division.
void Window::createButtons() {
    buttonRow->removeAllChildren();
    if (buttonCaptions.empty()) {
        return;
    }
    const auto n = static_cast<float>(buttonCaptions.size());
    // Takes off 12 for the borders and n + 1 gaps of 5, then shares out the rest: two captions in
    // a width of 460 get 216.5 each.
    const float width = (size.width - 12 - 5 * (n + 1)) / n;
    for (std::size_t i = 0; i < buttonCaptions.size(); ++i) {
        engine::Button* button = engine::Button::create("button_normal.png", "button_pushed.png");
        button->setTag(static_cast<int>(i));
        button->setNineSliceEnabled(true);
        button->setContentSize({width, 60});
        const float left = 17 + static_cast<float>(i) * (width + 5);
        // At 60 high and centred on 41 the buttons reach up to 71, the bottom edge that
        // updateGUI() reserves.
        button->setPosition(left + width / 2, 41);
        listenToButton(button);
        button->setZoomScale(0.05f);
        button->setPressedActionEnabled(true);
        button->setCascadeColorEnabled(true);
        buttonRow->addChild(button);

        button->addChild(
            createBoxedLabel(buttonCaptions[i], 36, engine::Rect(20, 10, width - 40, 40),
                             engine::TextAlignment::Center, engine::TextOverflow::ShrinkToFit));
    }
}

// Every touch phase is passed on, not just a completed press, so the delegate has to pick the one
// it acts on. Without a delegate the touch is dropped.
void Window::buttonClicked(engine::Button* sender, engine::TouchPhase kind) {
    if (delegate != nullptr) {
        delegate->windowButtonClicked(this, sender->getTag(), kind);
    }
}

// These tags share one number range with the captioned buttons, which count from 0; a window using
// both must keep them apart for its delegate.
engine::Button* Window::addFrameButton(engine::Button* button, int tag) {
    button->setTag(tag);
    button->setNineSliceEnabled(false);
    button->setZoomScale(0.05f);
    button->setPressedActionEnabled(true);
    listenToButton(button);
    frameSprite->addChild(button);
    return button;
}

void Window::listenToButton(engine::Button* button) {
    button->addTouchEventListener(
        [this](engine::Button* sender, engine::TouchPhase kind) { buttonClicked(sender, kind); });
}
