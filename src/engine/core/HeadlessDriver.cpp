/*
 * Stands in for the platform's frame loop by calling the shared director directly. Apart from the
 * frame time, the state lives in that director, so a driver affects everything else that uses it.
 * Input goes straight to the event dispatcher between frames, and time moves only in step.
 */
#include "engine/core/HeadlessDriver.h"

#include "engine/core/Director.h"

#include <cmath>

namespace engine {

HeadlessDriver::HeadlessDriver(float frameTime, Size frameSize) : frameTime(frameTime) {
    Director& director = Director::getInstance();
    // Whatever an earlier user left in the director is ended before the new settings are made.
    director.end();
    director.setDesignResolutionSize({640, 960});
    director.setFrameSize(frameSize);
    director.setFrameInterval(frameTime);
    director.setRenderer(nullptr);
}

HeadlessDriver::~HeadlessDriver() {
    Director& director = Director::getInstance();
    director.end();
    // The renderer belongs to the caller and may be destroyed soon after, so the director must not
    // keep the pointer.
    director.setRenderer(nullptr);
}

void HeadlessDriver::step(int frames) {
    for (int i = 0; i < frames; ++i) {
        Director::getInstance().stepFrame(frameTime);
    }
}

void HeadlessDriver::setFrameTime(float seconds) {
    // The driver and the director each hold this value, so both change together.
    frameTime = seconds;
    Director::getInstance().setFrameInterval(seconds);
}

// With a frame time of 0.1, 0.3 seconds divides to slightly more than 3 in floating point; without
// the small subtraction, rounding up would run 4 frames. The frame time must be above zero.
void HeadlessDriver::runFor(float seconds) {
    // A hair under the whole number of frames still counts as that number.
    step(static_cast<int>(std::ceil(static_cast<double>(seconds) / frameTime - 1e-4)));
}

void HeadlessDriver::touchBegan(Vec2 location, int id) {
    Director::getInstance().getEventDispatcher().touchBegan(id, location);
}

void HeadlessDriver::touchMoved(Vec2 location, int id) {
    Director::getInstance().getEventDispatcher().touchMoved(id, location);
}

void HeadlessDriver::touchEnded(Vec2 location, int id) {
    Director::getInstance().getEventDispatcher().touchEnded(id, location);
}

void HeadlessDriver::touchCancelled(Vec2 location, int id) {
    Director::getInstance().getEventDispatcher().touchCancelled(id, location);
}

// No frame runs between the two calls, so per-frame code never sees the touch held down.
void HeadlessDriver::tap(Vec2 location, int id) {
    touchBegan(location, id);
    touchEnded(location, id);
}

void HeadlessDriver::keyPressed(KeyCode key) {
    Director::getInstance().getEventDispatcher().keyPressed(key);
}

void HeadlessDriver::keyReleased(KeyCode key) {
    Director::getInstance().getEventDispatcher().keyReleased(key);
}

void HeadlessDriver::pressKey(KeyCode key) {
    keyPressed(key);
    keyReleased(key);
}

void HeadlessDriver::setRenderer(Renderer* renderer) {
    Director::getInstance().setRenderer(renderer);
}

} // namespace engine
