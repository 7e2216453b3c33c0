/*
 * Counts how long the main menu has been running without a break, then captures the screen once
 * and passes the result to the callback. The scheduler drives it, calling frame from construction
 * until the capture or the destructor.
 */
#include "app/MainMenuSnapshot.h"

#include "engine/core/Director.h"
#include "engine/core/Scene.h"
#include "engine/media/DesktopWindow.h"
#include "scenes/MainMenuScene.h"

#include <utility>

namespace {

// The menu is recognised as the first child of the running scene, not as the scene itself.
bool mainMenuIsRunning() {
    const engine::Scene* scene = engine::Director::getInstance().getRunningScene();
    return scene != nullptr && scene->getChildrenCount() > 0 &&
           dynamic_cast<const MainMenuScene*>(scene->getChildren()[0]) != nullptr;
}

} // namespace

MainMenuSnapshot::MainMenuSnapshot(std::string path, std::function<void(bool written)> done)
    : path(std::move(path)), done(std::move(done)) {
    engine::Director::getInstance().getScheduler().scheduleUpdate(
        this, 0, [this](float dt) { frame(dt); }, false);
}

// The scheduled lambda holds this, so it must not outlive the object.
MainMenuSnapshot::~MainMenuSnapshot() {
    engine::Director::getInstance().getScheduler().unscheduleUpdate(this);
}

void MainMenuSnapshot::frame(float dt) {
    if (!mainMenuIsRunning()) {
        // Leaving the menu starts the count again: 0.6 s, another screen, then 0.6 s is not
        // enough.
        shown = 0;
        return;
    }
    shown += dt;
    if (shown < shownSeconds) {
        return;
    }
    // Unscheduled before the callback, so that done is called at most once.
    engine::Director::getInstance().getScheduler().unscheduleUpdate(this);
    done(engine::captureScreen(path));
}
