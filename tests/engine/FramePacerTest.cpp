#include "engine/core/FramePacer.h"

#include <cmath>
#include <gtest/gtest.h>

namespace {

using engine::FramePacer;

constexpr double interval = 1.0 / 60;

// A frame loop on a simulated clock whose sleeps wake up to a millisecond late, the way a
// sleep counted in whole milliseconds does.
struct SimulatedLoop {
    FramePacer pacer;
    double now = 0;

    void runFrame(double work) {
        now += work;
        const double wait = pacer.waitAfterFrame(now, interval);
        now += std::ceil(wait * 1000) / 1000;
    }
};

TEST(FramePacer, KeepsSixtyFramesASecondOnAverageWhateverTheSleepsDo) {
    for (const double work : {0.0005, 0.004, 0.0123}) {
        SCOPED_TRACE(work);
        SimulatedLoop loop;
        for (int frame = 0; frame < 600; ++frame) {
            loop.runFrame(work);
        }
        // The first frame's work, then ten seconds for 600 frames, give or take the last
        // wake-up: late wake-ups do not add up.
        EXPECT_NEAR(loop.now, work + 10.0, 0.0011);
    }
}

TEST(FramePacer, ALongFrameIsNotFollowedByABurstOfFramesToCatchUp) {
    SimulatedLoop loop;
    for (int frame = 0; frame < 10; ++frame) {
        loop.runFrame(0.002);
    }
    loop.now += 0.5;
    EXPECT_EQ(loop.pacer.waitAfterFrame(loop.now, interval), 0);
    const double next = loop.pacer.waitAfterFrame(loop.now + 0.002, interval);
    EXPECT_NEAR(next, interval - 0.002, 1e-9);
}

TEST(FramePacer, RestartCountsFromTheFirstFrameAfterThePause) {
    FramePacer pacer;
    EXPECT_NEAR(pacer.waitAfterFrame(1.0, interval), interval, 1e-9);
    pacer.restart();
    EXPECT_NEAR(pacer.waitAfterFrame(100.0 + 0.005, interval), interval, 1e-9);
}

} // namespace
