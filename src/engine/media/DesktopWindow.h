#pragma once

#include "engine/media/RenderDevice.h"

#include <functional>
#include <memory>
#include <string>

namespace engine {

// The game's window on the desktop: resizable, portrait unless told otherwise, HiDPI aware,
// drawn at its full pixel size with the director's design resolution kept. The picture keeps
// the shape the window first had, never wider than the design's; a resized or wider window
// shows it whole between bars. It makes its render
// device the current one, feeds the director its input and runs the frame loop at the
// director's frame interval, presenting in step with the display where the renderer can.
class DesktopWindow {
public:
    // Null when no display can be opened. A width or height of 0 picks a portrait window of
    // the design's proportions that fits the screen.
    static std::unique_ptr<DesktopWindow> open(const std::string& title, int width = 0,
                                               int height = 0);
    DesktopWindow(const DesktopWindow&) = delete;
    DesktopWindow& operator=(const DesktopWindow&) = delete;
    ~DesktopWindow();

    RenderDevice& getDevice();
    // Where a point of design units lies in the window's own coordinates (what the mouse
    // reports), origin at the top-left.
    Vec2 windowPointOf(Vec2 design) const;

    // The window being minimised or hidden, and shown again.
    std::function<void()> onBackground;
    std::function<void()> onForeground;

    // One turn of the frame loop: the input that came in, then, unless the frame loop is
    // stopped, one frame (update and drawing) of the time since the last one, and its present.
    // run paces it on the desktop; a browser's animation frames can call it instead. True when
    // the frame showed a new picture: one the eye could not tell from the picture on show is
    // neither drawn nor presented.
    bool stepFrame();
    // Sleeps until the next frame is due: each frame one frame interval after the one before.
    void waitForNextFrame();
    // Runs paced frames until the window is closed or stop is called.
    void run();
    void stop();
    // False once the window was closed or stop was called.
    bool isRunning() const;

private:
    struct State;
    explicit DesktopWindow(std::unique_ptr<State> state);
    void takeGameArea();

    std::unique_ptr<State> state;
};

// Draws the running scene off-screen on the current render device and writes it to a PNG
// file; false when that fails. Works with a window and without one.
bool captureScreen(const std::string& path);

} // namespace engine
