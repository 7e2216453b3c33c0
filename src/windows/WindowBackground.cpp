/*
 * A dimming layer shared by several users through a count: the first show() fades it in and the
 * last matching hide() fades it out. After show(), show(), hide() it stays up.
 */
#include "windows/WindowBackground.h"

#include "engine/core/CompositeActions.h"
#include "engine/core/Director.h"
#include "engine/core/EventListener.h"
#include "engine/core/InstantActions.h"
#include "engine/core/IntervalActions.h"
#include "engine/media/SpriteFrameCache.h"

#include <algorithm>

WindowBackground* WindowBackground::create() {
    return engine::create<WindowBackground>();
}

bool WindowBackground::init() {
    if (!Sprite::init() ||
        !initWithSpriteFrame(
            engine::SpriteFrameCache::getInstance().getSpriteFrameByName("background_fade.png"))) {
        return false;
    }
    const engine::Size visible = engine::Director::getInstance().getVisibleSize();
    const engine::Size& picture = getContentSize();
    // Stretches the picture to the visible area on each axis separately; an empty picture keeps
    // scale 1 to avoid a division by zero.
    setScale(picture.width > 0 ? visible.width / picture.width : 1,
             picture.height > 0 ? visible.height / picture.height : 1);
    setPosition(visible.width / 2, visible.height / 2);
    setOpacity(0);
    setVisible(false);
    setCascadeOpacityEnabled(false);

    auto* listener = engine::TouchListener::create();
    listener->setSwallowTouches(true);
    // Touches are claimed, and kept from what lies beneath, while the layer is visible, including
    // the half second of fading out.
    listener->onTouchBegan = [this](const engine::Touch&) { return isVisible(); };
    addEventListener(listener);
    return true;
}

void WindowBackground::show() {
    if (showCount == 0) {
        // Stops a fade-out still under way, whose final Hide would otherwise make the layer vanish
        // after it was shown again.
        stopAllActions();
        runAction(
            engine::Sequence::create({engine::Show::create(), engine::FadeTo::create(0.5f, 200)}));
    }
    ++showCount;
}

void WindowBackground::hide() {
    if (showCount == 1) {
        stopAllActions();
        runAction(
            engine::Sequence::create({engine::FadeOut::create(0.5f), engine::Hide::create()}));
    }
    // A surplus hide() leaves the count at 0, so the next show() still works.
    showCount = std::max(0, showCount - 1);
}
