#pragma once

#include <cstdint>

namespace engine {

// Times closer than this count as equal, so that sixty steps of 1/60 s make one second.
inline constexpr double timeTolerance = 1e-6;

// The frame count and the time of the frame loop. The director advances it at the start of
// every frame; whatever is started during a frame (an action, a schedule) starts at that
// frame's time, and whatever is started between frames at the time of the last frame.
class FrameClock {
public:
    void advance(double dt) {
        ++frame;
        time += dt;
    }
    std::uint64_t getFrame() const { return frame; }
    double getTime() const { return time; }

private:
    std::uint64_t frame = 0;
    double time = 0;
};

} // namespace engine
