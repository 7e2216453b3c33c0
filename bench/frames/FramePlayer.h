#pragma once

#include <functional>
#include <string>

namespace engine {
class DesktopWindow;
}

// What a stretch of play cost: each frame's update, drawing and present, finished, and the
// CPU time of the whole process (every thread: the game's, the driver's, the mixer's) per
// second of play.
struct FrameFigures {
    int frames = 0;
    // The frames that showed a new picture; the others looked as the one before and were
    // neither drawn nor presented.
    int drawnFrames = 0;
    double medianMs = 0;
    double p99Ms = 0;
    double maxMs = 0;
    double framesPerSecond = 0;
    double cpuPercentOfOneCore = 0;
};

// Runs the game's window frame by frame in real time, paced as the game paces itself.
class FramePlayer {
public:
    explicit FramePlayer(engine::DesktopWindow& window) : window(window) {}

    // Plays and times frames until `over` holds after a frame, or for `seconds`.
    FrameFigures play(double seconds, const std::function<bool()>& over = {});
    // Plays frames untimed (on the way to a screen), until `over` holds or `limit` frames.
    void pass(int limit, const std::function<bool()>& over = {});

private:
    engine::DesktopWindow& window;
};
