/*
 * Makes scenes that take the director's visible size once, during init.
 */
#include "engine/core/Scene.h"

#include "engine/core/Director.h"

namespace engine {

Scene* Scene::create() {
    return engine::create<Scene>();
}

bool Scene::init() {
    setContentSize(Director::getInstance().getVisibleSize());
    return true;
}

} // namespace engine
