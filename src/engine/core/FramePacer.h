#pragma once

namespace engine {

// Keeps the frame loop at its interval on average. Each frame is due one interval after the
// frame before it, not after the moment the last wait ended, so a sleep that wakes early or
// late is made up by the next wait instead of adding up.
class FramePacer {
public:
    // The time in seconds to wait, after a frame drawn at `now`, before the next one starts.
    double waitAfterFrame(double now, double interval);

    // The loop stood still (the game was in the background); the next frame starts afresh.
    void restart() { started = false; }

private:
    double due = 0;
    bool started = false;
};

} // namespace engine
