#pragma once

#include "engine/core/ActionManager.h"
#include "engine/core/EventDispatcher.h"
#include "engine/core/FrameClock.h"
#include "engine/core/Geometry.h"
#include "engine/core/Scheduler.h"

#include <cstdint>
#include <vector>

namespace engine {

class Renderer;
class Scene;

// Runs the game: the scene stack, the frame loop and the screen geometry.
//
// Scene changes (run, replace, push, pop) change the stack at once and take effect at the start
// of the next frame: the scene that stops running gets onSceneDeactivated and onExit (and its
// cleanup when it has left the stack), then the new one gets onEnter and onSceneActivated.
// Touches in progress are cancelled first.
//
// A frame (stepFrame) is, in this order: the clock advances, the pending scene change, the
// scheduler (per-frame updates, then keyed schedules), the actions, the drawing of the running
// scene into the renderer (when there is one), and the draining of the autorelease pool. Input
// is handed to the event dispatcher between frames, as it arrives.
//
// Screen geometry: design units are fixed-width. The design width spans the frame (the
// window's drawable area in pixels) and the visible height follows the frame's aspect ratio.
// The visible area starts at the visible origin, (0, 0).
class Director {
public:
    static Director& getInstance();

    // The scene stack. A scene is retained while it is on the stack or running.
    void runWithScene(Scene* scene);
    void replaceScene(Scene* scene);
    void pushScene(Scene* scene);
    // Takes the top scene off; the last scene of the stack stays.
    void popScene();
    // Takes every scene but the root off.
    void popToRootScene();
    Scene* getRunningScene() const { return runningScene; }
    std::size_t getSceneStackSize() const { return stack.size(); }

    // One frame of dt seconds; nothing while the frame loop is stopped.
    void stepFrame(float dt);
    // The application leaving and re-entering the foreground: while stopped, no frame runs;
    // the first frame after a restart counts no time.
    void stopFrameLoop() { frameLoopRunning = false; }
    void startFrameLoop();
    bool isFrameLoopRunning() const { return frameLoopRunning; }
    void setFrameInterval(double seconds) { frameInterval = seconds; }
    double getFrameInterval() const { return frameInterval; }
    std::uint64_t getTotalFrames() const { return clock.getFrame(); }

    // Screen geometry.
    void setDesignResolutionSize(const Size& size);
    const Size& getDesignResolutionSize() const { return designSize; }
    // The frame in pixels, set by whoever owns the window (or the headless driver).
    void setFrameSize(const Size& pixels);
    const Size& getFrameSize() const { return frameSize; }
    Size getVisibleSize() const;
    Vec2 getVisibleOrigin() const { return {}; }
    // Pixels per design unit.
    float getFrameScale() const;
    // A point of the frame in pixels (origin top-left, y down) in design units.
    Vec2 convertFrameToDesign(Vec2 pixel) const;
    void setContentScaleFactor(float factor) { contentScaleFactor = factor; }
    float getContentScaleFactor() const { return contentScaleFactor; }

    // Where frames are drawn; none (the default) draws nothing. Not owned.
    void setRenderer(Renderer* target) { renderer = target; }
    Renderer* getRenderer() const { return renderer; }

    Scheduler& getScheduler() { return scheduler; }
    ActionManager& getActionManager() { return actionManager; }
    EventDispatcher& getEventDispatcher() { return eventDispatcher; }
    const FrameClock& getClock() const { return clock; }

    // Ends every scene at once (they leave, are cleaned up and released), clears the
    // schedules, actions and listeners, drains the autorelease pool, and starts the frame
    // count and the frame loop afresh.
    void end();

private:
    Director();
    void markSceneChangePending();
    void applySceneChange();
    void releaseRemovedScene(Scene* scene);

    FrameClock clock;
    Scheduler scheduler{clock};
    ActionManager actionManager{clock};
    EventDispatcher eventDispatcher;

    std::vector<Scene*> stack;
    Scene* runningScene = nullptr;
    bool sceneChangePending = false;

    bool frameLoopRunning = true;
    bool nextFrameCountsNoTime = false;
    double frameInterval = 1.0 / 60.0;
    Size designSize{640, 960};
    Size frameSize;
    float contentScaleFactor = 1;
    Renderer* renderer = nullptr;
};

} // namespace engine
