/*
 * Opens a window over the dimming and closes it again. Each openWindow shows the background once
 * and each closeWindow hides it once, so the calls must pair up.
 */
#include "windows/WindowOpening.h"

#include "engine/core/Director.h"
#include "engine/core/EaseActions.h"
#include "engine/core/InstantActions.h"
#include "engine/core/IntervalActions.h"
#include "windows/Window.h"
#include "windows/WindowBackground.h"

void openWindow(engine::Node& owner, Window& window, WindowBackground& background,
                WindowDelegate* delegate, engine::Vec2 position) {
    window.setPosition(position);
    window.setDelegate(delegate);
    owner.addChild(&window, 10000);
    background.show();
    // The zero scale has to come before the action, which grows the window from there to 1.
    window.setScale(0);
    window.runAction(engine::EaseBackOut::create(engine::ScaleTo::create(0.2f, 1)));
}

void closeWindow(Window& window, WindowBackground& background) {
    background.hide();
    window.runAction(engine::RemoveSelf::create());
}

engine::Vec2 screenCentre() {
    const engine::Size visible = engine::Director::getInstance().getVisibleSize();
    return {visible.width / 2, visible.height / 2};
}
