#pragma once

#include "engine/core/EventListener.h"
#include "engine/core/Geometry.h"

namespace engine {

class Renderer;

// Runs the director without a window, for tests and off-screen work: frames of a fixed time
// step chosen by the caller, touches and keys injected as if they came from the platform. It
// sets the frame size, the design resolution (640 × 960) and the frame interval when made, and
// ends the director (every scene, schedule, action and listener) when it goes. One at a time.
class HeadlessDriver {
public:
    explicit HeadlessDriver(float frameTime = 1.0f / 60.0f, Size frameSize = {640, 960});
    HeadlessDriver(const HeadlessDriver&) = delete;
    HeadlessDriver& operator=(const HeadlessDriver&) = delete;
    ~HeadlessDriver();

    void step(int frames = 1);
    // Steps whole frames until at least `seconds` have passed.
    void runFor(float seconds);
    void setFrameTime(float seconds);
    float getFrameTime() const { return frameTime; }

    // Locations in design units (y up from the bottom-left of the visible area).
    void touchBegan(Vec2 location, int id = 0);
    void touchMoved(Vec2 location, int id = 0);
    void touchEnded(Vec2 location, int id = 0);
    void touchCancelled(Vec2 location, int id = 0);
    // A touch that begins and ends at once at the location.
    void tap(Vec2 location, int id = 0);

    void keyPressed(KeyCode key);
    void keyReleased(KeyCode key);
    // Presses and releases the key.
    void pressKey(KeyCode key);

    // Frames are drawn into the renderer (none by default). Not owned.
    void setRenderer(Renderer* renderer);

private:
    float frameTime;
};

} // namespace engine
