#include "engine/core/FramePacer.h"

namespace engine {

double FramePacer::waitAfterFrame(double now, double interval) {
    if (!started) {
        due = now;
        started = true;
    }
    due += interval;
    // More than a frame behind (a long frame, a dragged window): hurrying a burst of frames
    // through to catch up would only show the stall twice, so start counting from now.
    if (now > due + interval) {
        due = now;
        return 0;
    }
    return now < due ? due - now : 0;
}

} // namespace engine
