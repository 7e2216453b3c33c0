/*
 * Holds the stack of scenes and moves between them in step with the frames. The stack methods
 * change only the stack, then set a pending flag and hold input; the next stepFrame calls
 * applySceneChange, which compares the top of the stack with the running scene and makes the
 * switch. The stack and the running scene count their references separately. Ending the game
 * bypasses the pending step and tears everything down at once.
 */
#include "engine/core/Director.h"

#include "engine/core/AutoreleasePool.h"
#include "engine/core/Renderer.h"
#include "engine/core/Scene.h"

#include <algorithm>

namespace engine {

Director& Director::getInstance() {
    // Never destroyed: nodes released during the process's exit still reach it.
    static Director* director = new Director();
    return *director;
}

Director::Director() = default;

void Director::runWithScene(Scene* scene) {
    if (stack.empty()) {
        pushScene(scene);
    } else {
        replaceScene(scene);
    }
}

void Director::replaceScene(Scene* scene) {
    if (scene == nullptr) {
        return;
    }
    if (stack.empty()) {
        pushScene(scene);
        return;
    }
    // Retained before the old scene is released, so replacing a scene with itself cannot drop its
    // last reference.
    scene->retain();
    Scene* replaced = stack.back();
    stack.back() = scene;
    markSceneChangePending();
    releaseRemovedScene(replaced);
}

void Director::pushScene(Scene* scene) {
    if (scene == nullptr) {
        return;
    }
    scene->retain();
    stack.push_back(scene);
    markSceneChangePending();
}

void Director::popScene() {
    if (stack.size() <= 1) {
        return;
    }
    Scene* popped = stack.back();
    stack.pop_back();
    markSceneChangePending();
    releaseRemovedScene(popped);
}

void Director::popToRootScene() {
    while (stack.size() > 1) {
        popScene();
    }
}

// Gives back the one reference held by a stack entry. The stack is searched because the same scene
// may have been pushed twice; it is cleaned up only when its last entry has gone.
void Director::releaseRemovedScene(Scene* scene) {
    // The running scene is cleaned up when it stops running; a scene covered by others has its
    // actions paused, and they would otherwise keep its nodes alive.
    if (scene != runningScene && std::find(stack.begin(), stack.end(), scene) == stack.end()) {
        scene->cleanup();
    }
    scene->release();
}

void Director::markSceneChangePending() {
    sceneChangePending = true;
    eventDispatcher.setInputHeld(true);
}

// Changes made between two frames collapse into one, since only the final top counts: pushing a
// scene and popping it again leaves next equal to runningScene, and no callback runs.
void Director::applySceneChange() {
    // Cleared before any callback, so a scene change requested from onExit or onEnter stays
    // pending for the next frame and holds input again.
    sceneChangePending = false;
    eventDispatcher.setInputHeld(false);
    Scene* next = stack.empty() ? nullptr : stack.back();
    if (next == runningScene) {
        return;
    }
    // Must come before onExit: the dispatcher skips listeners whose owner is not running, so they
    // would miss the cancellation.
    eventDispatcher.cancelAllTouches();
    Scene* previous = runningScene;
    runningScene = next;
    if (next != nullptr) {
        next->retain();
    }
    if (previous != nullptr) {
        previous->onSceneDeactivated();
        previous->onExit();
        // A scene still on the stack is merely covered and keeps its actions and schedules for its
        // return.
        if (std::find(stack.begin(), stack.end(), previous) == stack.end()) {
            previous->cleanup();
        }
        previous->release();
    }
    eventDispatcher.setRoot(next);
    if (next != nullptr) {
        next->onEnter();
        next->onSceneActivated();
    }
}

void Director::stepFrame(float dt) {
    if (!frameLoopRunning) {
        return;
    }
    if (nextFrameCountsNoTime) {
        nextFrameCountsNoTime = false;
        // Drops whatever time the caller measured across the stop, so schedules and actions do not
        // leap ahead.
        dt = 0;
    }
    clock.advance(dt);
    if (sceneChangePending) {
        applySceneChange();
    }
    scheduler.update(dt);
    actionManager.update(dt);
    if (renderer != nullptr) {
        renderer->beginFrame();
        if (runningScene != nullptr) {
            runningScene->visit(*renderer, Transform::identity(), Color4B());
        }
        renderer->endFrame();
    }
    // Comes last, so objects autoreleased during the frame stay usable until it has been drawn.
    AutoreleasePool::getInstance().drain();
}

void Director::startFrameLoop() {
    // A start while already running changes nothing, so that frame keeps its time.
    if (!frameLoopRunning) {
        frameLoopRunning = true;
        nextFrameCountsNoTime = true;
    }
}

void Director::setDesignResolutionSize(const Size& size) {
    if (size.width > 0 && size.height > 0) {
        designSize = size;
    }
}

void Director::setFrameSize(const Size& pixels) {
    frameSize = pixels;
}

Size Director::getVisibleSize() const {
    if (frameSize.width <= 0 || frameSize.height <= 0) {
        return designSize;
    }
    // With a design width of 640 and a frame of 1280 x 2400 pixels, the visible height is 640 *
    // 2400 / 1280 = 1200, whatever the design height is.
    return {designSize.width, designSize.width * frameSize.height / frameSize.width};
}

float Director::getFrameScale() const {
    if (frameSize.width <= 0 || frameSize.height <= 0) {
        return 1;
    }
    return frameSize.width / designSize.width;
}

Vec2 Director::convertFrameToDesign(Vec2 pixel) const {
    const float scale = getFrameScale();
    // Flips y as well as scaling: in that 1280 x 2400 frame the scale is 2, so pixel (0, 0)
    // becomes (0, 1200) and (1280, 2400) becomes (640, 0).
    return {pixel.x / scale, getVisibleSize().height - pixel.y / scale};
}

void Director::end() {
    eventDispatcher.cancelAllTouches();
    sceneChangePending = false;
    eventDispatcher.setInputHeld(false);
    Scene* previous = runningScene;
    runningScene = nullptr;
    eventDispatcher.setRoot(nullptr);
    if (previous != nullptr) {
        previous->onSceneDeactivated();
        previous->onExit();
        previous->cleanup();
        previous->release();
    }
    std::vector<Scene*> scenes;
    // Swapped into a local list, so a cleanup that changes the stack cannot disturb the loop.
    scenes.swap(stack);
    for (Scene* scene : scenes) {
        scene->cleanup();
        scene->release();
    }
    scheduler.unscheduleAll();
    actionManager.removeAllActions();
    eventDispatcher.removeAllListeners();
    AutoreleasePool::getInstance().drain();
    // Nothing is left that remembers a frame, so the clock can start again.
    clock = FrameClock();
    frameLoopRunning = true;
    nextFrameCountsNoTime = false;
}

} // namespace engine
