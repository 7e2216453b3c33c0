/*
 * Each action does its whole work in update, whatever the progress value, and does nothing without
 * a target.
 */
#include "engine/core/InstantActions.h"

#include "engine/core/Node.h"

namespace engine {

Show* Show::create() {
    return autoreleased(new Show());
}

void Show::update(float) {
    if (target != nullptr) {
        target->setVisible(true);
    }
}

Hide* Hide::create() {
    return autoreleased(new Hide());
}

void Hide::update(float) {
    if (target != nullptr) {
        target->setVisible(false);
    }
}

RemoveSelf* RemoveSelf::create(bool cleanup) {
    return autoreleased(new RemoveSelf(cleanup));
}

void RemoveSelf::update(float) {
    if (target != nullptr) {
        // Removal with cleanup also stops this action from within its own update, so no member is
        // used after the call.
        target->removeFromParent(cleanup);
    }
}

CallFunc* CallFunc::create(std::function<void()> function) {
    return autoreleased(new CallFunc(std::move(function)));
}

void CallFunc::update(float) {
    // Calling an empty std::function would throw, so an action made without a function does
    // nothing.
    if (target != nullptr && function) {
        function();
    }
}

} // namespace engine
