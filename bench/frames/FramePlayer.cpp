/*
 * Drives the game's window frame by frame and turns the time each frame took into figures. Both
 * play and pass step the window, ask the stop condition and only then wait for the next frame.
 * That wait is left out of the frame times but counts in the wall time, so the median shows work
 * alone while the frame rate and CPU share include the pacing.
 */
#include "FramePlayer.h"

#include "engine/media/DesktopWindow.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <ctime>
#include <vector>

namespace {

double processCpuSeconds() {
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

// Nearest rank, rounded up, over samples already sorted: of 5 samples the median is rank ceil(2.5)
// = 3, at index 2. The clamp keeps a rank of 0 from reaching before the first sample.
double percentile(const std::vector<double>& sorted, double fraction) {
    if (sorted.empty()) {
        return 0;
    }
    const auto rank =
        static_cast<std::size_t>(std::ceil(fraction * static_cast<double>(sorted.size())));
    return sorted[std::clamp<std::size_t>(rank, 1, sorted.size()) - 1];
}

} // namespace

FrameFigures FramePlayer::play(double seconds, const std::function<bool()>& over) {
    using Clock = std::chrono::steady_clock;
    FrameFigures figures;
    std::vector<double> times;
    const double cpuStart = processCpuSeconds();
    const Clock::time_point wallStart = Clock::now();
    const Clock::time_point end = wallStart + std::chrono::duration_cast<Clock::duration>(
                                                  std::chrono::duration<double>(seconds));
    while (Clock::now() < end && window.isRunning()) {
        const Clock::time_point start = Clock::now();
        // A frame that showed nothing new drew nothing on the output to wait for.
        if (window.stepFrame()) {
            ++figures.drawnFrames;
            // Waiting for the drawing inside the timed span charges its cost to the frame that
            // caused it.
            window.getDevice().finishDrawing();
        }
        times.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
        if (over && over()) {
            break;
        }
        window.waitForNextFrame();
    }
    const double wall = std::chrono::duration<double>(Clock::now() - wallStart).count();
    const double cpu = processCpuSeconds() - cpuStart;

    figures.frames = static_cast<int>(times.size());
    std::sort(times.begin(), times.end());
    figures.medianMs = percentile(times, 0.5);
    figures.p99Ms = percentile(times, 0.99);
    figures.maxMs = times.empty() ? 0 : times.back();
    figures.framesPerSecond = wall > 0 ? figures.frames / wall : 0;
    // The CPU time sums all threads, so the share can pass 100: 3 CPU seconds in 2 seconds of play
    // give 150.
    figures.cpuPercentOfOneCore = wall > 0 ? 100 * cpu / wall : 0;
    return figures;
}

void FramePlayer::pass(int limit, const std::function<bool()>& over) {
    for (int frame = 0; frame < limit && window.isRunning(); ++frame) {
        window.stepFrame();
        if (over && over()) {
            return;
        }
        window.waitForNextFrame();
    }
}
