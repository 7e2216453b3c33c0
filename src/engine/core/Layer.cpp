/*
 * Copies the visible size once, in init; this code does not follow later changes to it.
 */
#include "engine/core/Layer.h"

#include "engine/core/Director.h"

namespace engine {

Layer* Layer::create() {
    return engine::create<Layer>();
}

bool Layer::init() {
    setContentSize(Director::getInstance().getVisibleSize());
    return true;
}

} // namespace engine
